#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace tabrelle {

// The last N writings of doubles, by the value's bits (-0 and 0, or two NaNs, may write
// differently). Every key evaluates the whole sequence again and writes the same few values
// as the key before it; a writer that reads no state can hand back what it wrote last time.
template <class Ecriture, std::size_t N>
class EcrituresGardees {
 public:
  template <class Ecrit>
  const Ecriture& Ecrite(double valeur, Ecrit ecrit) {
    std::uint64_t bits;  // the browser build's library has no std::bit_cast
    std::memcpy(&bits, &valeur, sizeof bits);
    for (const Gardee& g : gardees_)
      if (g.bits == bits) return g.ecriture;
    if (gardees_.size() < N) {
      gardees_.push_back({bits, ecrit(valeur)});
      return gardees_.back().ecriture;
    }
    Gardee& g = gardees_[suivante_];
    suivante_ = (suivante_ + 1) % N;
    g = {bits, ecrit(valeur)};
    return g.ecriture;
  }

 private:
  struct Gardee {
    std::uint64_t bits;
    Ecriture ecriture;
  };
  std::vector<Gardee> gardees_;
  std::size_t suivante_ = 0;
};

}  // namespace tabrelle
