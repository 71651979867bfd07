// Realistic calculations typed key by key, shared by the benchmarks and the window probe.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "core/calculatrice.h"
#include "core/touches.h"

namespace tabrelle::banc {

// One block of keys that a pupil could type: numbers with a comma, the four operations,
// parentheses, a root, cosine and sine, π, a square and a cube. Every key of the block is
// accepted after the one before it, and the block can follow itself: it ends on "+".
std::span<const int> BlocRealiste();

// Types the block again and again until the sequence holds `longueur` tokens. Refused keys
// are skipped; nullopt when the length is not reached within a bounded number of keys.
std::optional<std::size_t> TapeJusqua(Calculatrice& calc, std::size_t longueur);

// A key that the calculator accepts in its present state, and that ← then removes again;
// the state is left as it was found. nullopt when none of the candidates does.
std::optional<int> ToucheReversible(Calculatrice& calc);

// An endless stream of keys: calculations of the realistic block, each ended by a digit and
// ENT once it holds `longueurs[k]` tokens, the lengths taken in turn. The next key after ENT
// starts the next calculation afresh.
class FluxRealiste {
 public:
  explicit FluxRealiste(std::span<const std::size_t> longueurs) : longueurs_(longueurs) {}
  int Suivante(const Calculatrice& calc);

 private:
  std::span<const std::size_t> longueurs_;
  std::size_t calcul_ = 0, position_ = 0;
  bool entree_ = false;  // the closing digit was given: ENT comes next
};

}  // namespace tabrelle::banc
