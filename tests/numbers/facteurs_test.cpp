// Prime factors, checked against trial division where that is quick and by multiplying back
// everywhere.
#include <gtest/gtest.h>

#include <random>

#include "numbers/facteurs.h"

namespace tabrelle {
namespace {

// Stops once d * d exceeds n, since a composite number has a divisor no larger than its square
// root. The comparison must include equality: 121 is caught at d = 11, where d * d is exactly n.
bool PremierParEssais(std::uint64_t n) {
  if (n < 2) return false;
  for (std::uint64_t d = 2; d * d <= n; ++d)
    if (n % d == 0) return false;
  return true;
}

TEST(FacteursTest, KnownDecompositions) {
  struct Cas {
    std::uint64_t n;
    std::vector<FacteurPremier> facteurs;
  };
  // Factors are listed by increasing prime, and the vector comparison below depends on that order.
  // 0 and 1 have no prime factor and give an empty list.
  const Cas cas[] = {
      {360, {{2, 3}, {3, 2}, {5, 1}}},
      {97, {{97, 1}}},
      {27, {{3, 3}}},
      {2, {{2, 1}}},
      {1, {}},
      {0, {}},
      {121932631112635269ULL, {{3, 4}, {17, 2}, {3607, 1}, {3803, 1}, {379721, 1}}},
      // The two largest primes below 10^9: the hardest 18-digit number for Pollard's rho.
      {999999866000004473ULL, {{999999929, 1}, {999999937, 1}}},
      {576460752303423488ULL, {{2, 59}}},
      {999999999999999989ULL, {{999999999999999989ULL, 1}}},
      {999999999999999999ULL,
       {{3, 4}, {7, 1}, {11, 1}, {13, 1}, {19, 1}, {37, 1}, {52579, 1}, {333667, 1}}},
      {1000000014000000049ULL, {{1000000007, 2}}},
      {3215031751ULL, {{151, 1}, {751, 1}, {28351, 1}}},  // a strong pseudoprime to bases 2-7
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.n));
    EXPECT_EQ(Factorise(c.n), c.facteurs);
  }
}

TEST(FacteursTest, PrimalityAgreesWithTrialDivision) {
  // A fixed seed keeps the draws repeatable from run to run.
  std::mt19937_64 alea(97);
  for (std::uint64_t n = 0; n < 20000; ++n)
    ASSERT_EQ(EstPremier(n), PremierParEssais(n)) << n;
  std::uniform_int_distribution<std::uint64_t> tirage(1'000'000'000ULL, 1'000'000'000'000ULL);
  for (int i = 0; i < 300; ++i) {
    // Setting the lowest bit makes n odd, so no draw is wasted on an even number.
    const std::uint64_t n = tirage(alea) | 1;
    ASSERT_EQ(EstPremier(n), PremierParEssais(n)) << n;
  }
}

TEST(FacteursTest, EveryNumberBelowTenToTheEighteenMultipliesBack) {
  std::mt19937_64 alea(18);
  // The upper end is 10^18 - 1, well inside 64 bits, so multiplying correct factors back cannot
  // overflow.
  std::uniform_int_distribution<std::uint64_t> tirage(2, 999'999'999'999'999'999ULL);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t n = tirage(alea);
    SCOPED_TRACE(std::to_string(n));
    // precedent starts at 0 so that the first prime passes the strict comparison. That comparison
    // also rejects a prime listed twice: 12 must come as 2 with exponent 2, then 3.
    std::uint64_t produit = 1, precedent = 0;
    for (const FacteurPremier& f : Factorise(n)) {
      EXPECT_GT(f.premier, precedent);
      EXPECT_TRUE(EstPremier(f.premier));
      precedent = f.premier;
      // Applies the exponent by repeated multiplication; 360 is rebuilt as 2 * 2 * 2 * 3 * 3 * 5.
      for (int e = 0; e < f.exposant; ++e)
        produit *= f.premier;
    }
    EXPECT_EQ(produit, n);
  }
}

}  // namespace
}  // namespace tabrelle
