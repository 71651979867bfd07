// Prime factors of 64-bit integers: trial division by the small primes, then Miller–Rabin
// with bases that decide every 64-bit integer, and Pollard's rho in Brent's form for what is
// left, with Montgomery products on 128-bit intermediates.
#pragma once

#include <cstdint>
#include <vector>

namespace tabrelle {

struct FacteurPremier {
  std::uint64_t premier = 0;
  int exposant = 0;
  bool operator==(const FacteurPremier&) const = default;
};

// The primes of n in increasing order with their exponents; empty for 0 and 1. n < 2^62.
std::vector<FacteurPremier> Factorise(std::uint64_t n);

bool EstPremier(std::uint64_t n);

}  // namespace tabrelle
