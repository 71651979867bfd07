/*
 * Turns one written calculation into key indices at compile time, then replays them in a loop,
 * either straight into a calculator or one key per call for a caller that presses them. Progress
 * is judged by the calculator's sequence length, not by keys sent, since a key may be refused.
 */
#include "bench/key_mix.h"

#include <array>
#include <string_view>

#include "tests/support/alphabet_touches.h"
#include "ui/evenement.h"

namespace tabrelle::banc {

namespace {

// 12,5+(3×4²–√9)/cos30×π+7³–sin(45)+, in the keys' shared alphabet.
constexpr std::u16string_view Bloc = u"12,5+(3×4²–√9)/c30×p+7³–s(45)+";

constexpr std::array<int, Bloc.size()> Touches(std::u16string_view texte) {
  std::array<int, Bloc.size()> touches{};
  for (std::size_t i = 0; i < texte.size(); ++i)
    touches[i] = test::IndexTouche(texte[i]);
  return touches;
}

constexpr auto Indices = Touches(Bloc);
// A character without a key gives a negative index and stops the build here.
static_assert([] {
  for (int t : Indices)
    if (t < 0) return false;
  return true;
}());

}  // namespace

std::span<const int> BlocRealiste() {
  return Indices;
}

std::optional<std::size_t> TapeJusqua(Calculatrice& calc, std::size_t longueur) {
  const auto bloc = BlocRealiste();
  std::size_t touches = 0;
  // For 40 tokens the 30-key block allows 4 × 40 + 2 × 30 = 220 keys.
  const std::size_t limite = 4 * longueur + 2 * bloc.size();
  for (std::size_t i = 0; calc.Sequence.size() < longueur; ++i) {
    if (++touches > limite) return std::nullopt;
    Traite(calc, ClicTouche{bloc[i % bloc.size()]});
  }
  return touches;
}

std::optional<int> ToucheReversible(Calculatrice& calc) {
  using namespace touche;
  const Texte avant = calc.Sequence;
  for (int t : {Chiffre(7), Addition, Ouvrante, Fermante, Multiplication, Chiffre(2)}) {
    Traite(calc, ClicTouche{t});
    if (calc.Sequence.size() != avant.size() + 1) continue;
    Traite(calc, ClicTouche{Correction});
    // The first candidate that adds exactly one token decides; later ones are not tried.
    if (calc.Sequence == avant) return t;
    return std::nullopt;
  }
  return std::nullopt;
}

int FluxRealiste::Suivante(const Calculatrice& calc) {
  if (entree_) {
    entree_ = false;
    calcul_ = (calcul_ + 1) % longueurs_.size();
    position_ = 0;
    return touche::Egal;
  }
  const auto bloc = BlocRealiste();
  // The block ends on "+", where a digit and ENT close the calculation at level 0.
  if (position_ % bloc.size() == 0 && position_ > 0 &&
      calc.Sequence.size() >= longueurs_[calcul_]) {
    // Length 40 closes after 60 accepted keys, not 40: only whole blocks are checked.
    entree_ = true;
    return touche::Chiffre(7);
  }
  return bloc[position_++ % bloc.size()];
}

}  // namespace tabrelle::banc
