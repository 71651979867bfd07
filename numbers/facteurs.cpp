/*
 * Factorise strips the primes below 100 by trial division, then Decompose splits what is left
 * recursively: EstPremier ends a branch and Rho supplies a factor to split on. MillerRabin and Rho
 * do their modular products through Montgomery, which needs an odd modulus; the trial division by
 * 2 ensures it. The primes come out of the recursion in no set order, so they are sorted before
 * equal ones are counted into exponents.
 */
#include "numbers/facteurs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

namespace tabrelle {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Products modulo an odd n < 2^62, in Montgomery form (x stands for x·2^64 mod n).
class Montgomery {
 public:
  explicit Montgomery(u64 n) : n_(n) {
    inverse_ = n;  // n·n ≡ 1 mod 8; each step doubles the correct bits
    // Three correct bits grow to 6, 12, 24, 48 and then past 64, so five steps are enough.
    for (int i = 0; i < 5; ++i)
      inverse_ *= 2 - n * inverse_;
    const u64 r = static_cast<u64>((u128{1} << 64) % n);
    // 2^128 mod n: the product with it in Vers, once reduced, leaves x·2^64 mod n.
    r2_ = static_cast<u64>(static_cast<u128>(r) * r % n);
  }
  u64 Vers(u64 x) const { return Produit(x % n_, r2_); }
  u64 Depuis(u64 x) const { return Reduit(x); }
  u64 Produit(u64 a, u64 b) const { return Reduit(static_cast<u128>(a) * b); }
  u64 Somme(u64 a, u64 b) const {
    const u64 s = a + b;
    return s >= n_ ? s - n_ : s;
  }
  u64 Puissance(u64 base, u64 e) const {
    u64 r = Vers(1);
    for (; e; e >>= 1) {
      if (e & 1) r = Produit(r, base);
      base = Produit(base, base);
    }
    return r;
  }

 private:
  // t·2^-64 mod n, for t < n·2^64.
  u64 Reduit(u128 t) const {
    // m·n has the same low 64 bits as t, so these cancel and the result is the difference of the
    // high halves, brought back into range by adding n when it is negative.
    const u64 m = static_cast<u64>(t) * inverse_;
    const u64 haut = static_cast<u64>(t >> 64);
    const u64 mn = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
    return haut >= mn ? haut - mn : haut - mn + n_;
  }

  u64 n_, inverse_, r2_;
};

constexpr std::array<u64, 25> PetitsPremiers = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31, 37, 41,
                                                43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};

// Bases that decide every n < 2^64 (Jim Sinclair's set).
constexpr std::array<u64, 7> Bases = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};

bool MillerRabin(u64 n) {
  const Montgomery m(n);
  const int s = std::countr_zero(n - 1);
  const u64 d = (n - 1) >> s;
  const u64 un = m.Vers(1), moinsUn = m.Vers(n - 1);
  for (u64 b : Bases) {
    // A base that is a multiple of n is 0 modulo n and says nothing about it.
    if (b % n == 0) continue;
    u64 x = m.Puissance(m.Vers(b), d);
    if (x == un || x == moinsUn) continue;
    bool temoin = true;
    for (int i = 1; i < s && temoin; ++i) {
      x = m.Produit(x, x);
      if (x == moinsUn) temoin = false;
    }
    if (temoin) return false;
  }
  return true;
}

u64 Ecart(u64 a, u64 b) {
  return a > b ? a - b : b - a;
}

// A proper factor of the odd composite n.
u64 Rho(u64 n) {
  const Montgomery m(n);
  constexpr u64 Lot = 128;  // products gathered before each gcd
  for (u64 c = 1;; ++c) {
    const u64 cm = m.Vers(c);
    auto f = [&](u64 x) { return m.Somme(m.Produit(x, x), cm); };
    u64 y = m.Vers(2), x = y, ys = y, q = m.Vers(1), g = 1;
    for (u64 r = 1; g == 1; r <<= 1) {
      x = y;
      for (u64 i = 0; i < r; ++i)
        y = f(y);
      for (u64 k = 0; k < r && g == 1; k += Lot) {
        // Keeps the start of the lot, so that it can be replayed if the gcd jumps straight to n.
        ys = y;
        for (u64 i = 0; i < std::min(Lot, r - k); ++i) {
          y = f(y);
          q = m.Produit(q, Ecart(x, y));
        }
        g = std::gcd(m.Depuis(q), n);
      }
    }
    if (g == n) {  // the lot overshot: step again one at a time
      do {
        ys = f(ys);
        // No Depuis is needed here: the factor 2^64 is coprime to the odd n and leaves the gcd
        // unchanged.
        g = std::gcd(Ecart(x, ys), n);
      } while (g == 1);
    }
    // A gcd still equal to n means this sequence separated no factor; the next c gives another
    // one.
    if (g != n) return g;
  }
}

void Decompose(u64 n, std::vector<u64>& premiers) {
  if (n == 1) return;
  if (EstPremier(n)) {
    premiers.push_back(n);
    return;
  }
  const u64 d = Rho(n);
  Decompose(d, premiers);
  Decompose(n / d, premiers);
}

}  // namespace

bool EstPremier(u64 n) {
  if (n < 2) return false;
  for (u64 p : PetitsPremiers) {
    if (n % p == 0) return n == p;
  }
  // No prime up to 97 divides n here, so a composite n would be at least 101 × 101.
  if (n < 97 * 97) return true;
  return MillerRabin(n);
}

std::vector<FacteurPremier> Factorise(u64 n) {
  std::vector<FacteurPremier> facteurs;
  if (n < 2) return facteurs;
  for (u64 p : PetitsPremiers) {
    if (n % p) continue;
    int e = 0;
    do {
      n /= p;
      ++e;
    } while (n % p == 0);
    facteurs.push_back({p, e});
  }
  std::vector<u64> premiers;
  Decompose(n, premiers);
  std::sort(premiers.begin(), premiers.end());
  for (u64 p : premiers) {
    if (!facteurs.empty() && facteurs.back().premier == p)
      ++facteurs.back().exposant;
    else
      facteurs.push_back({p, 1});
  }
  return facteurs;
}

}  // namespace tabrelle
