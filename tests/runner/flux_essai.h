// Sources and destinations that fail on purpose, for the runner's reading and writing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "runner/flux.h"

namespace tabrelle {

// Gives its bytes in reads of `morceau` bytes at most; fails once `echec` bytes have been
// given (at its end when `echec` is its size, never with SIZE_MAX).
class SourceMorceaux : public Source {
 public:
  SourceMorceaux(std::string octets, std::size_t morceau, std::size_t echec = SIZE_MAX)
      : octets_(std::move(octets)), morceau_(morceau), echec_(echec) {}
  long Lit(char* tampon, std::size_t n) override {
    if (position_ >= echec_) return -1;
    if (position_ == octets_.size()) return 0;
    const std::size_t k = std::min({n, morceau_, octets_.size() - position_, echec_ - position_});
    octets_.copy(tampon, k, position_);
    position_ += k;
    return static_cast<long>(k);
  }

 private:
  std::string octets_;
  std::size_t morceau_, echec_, position_ = 0;
};

// Takes `places` writes, then fails.
class DestinationLimitee : public Destination {
 public:
  explicit DestinationLimitee(long places) : places_(places) {}
  bool Ecrit(std::string_view octets) override {
    if (places_-- <= 0) return false;
    texte.append(octets);
    return true;
  }
  std::string texte;

 private:
  long places_;
};

}  // namespace tabrelle
