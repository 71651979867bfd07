/*
 * Runs the same numbers and texts through two implementations, the one in the nested portable
 * namespace and the one beside it, and requires equal results. Doubles supplies the values for
 * both the writing and the reading of doubles; the reading test first turns them into texts with
 * Scientifique. Fixed seeds repeat the same random draws from run to run with a given library.
 */
#include "platform/nombres_ascii.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The portable conversions stand in for <charconv> where the library lacks it: they must give
// the same texts and values, so they are compared with the standard ones here.
namespace tabrelle::ascii {
namespace {

// Gives finite values with no minus sign, from the smallest subnormal to DBL_MAX.
std::vector<double> Doubles() {
  std::vector<double> v = {1,
                           0.5,
                           0.1,
                           1.0 / 3,
                           123456789012345.0,
                           999999999999999.5,
                           9.999999999999995e22,
                           1e-5,
                           DBL_MAX,
                           DBL_MIN,
                           std::numeric_limits<double>::denorm_min(),
                           2.2250738585072009e-308,
                           0.30000000000000004,
                           5e-324 * 3,
                           1e300 * 1e8};
  std::mt19937_64 hasard(2026);
  for (int i = 0; i < 20000; ++i) {
    // Random bits spread over all exponents, where a draw by value would favour the large ones.
    // About one pattern in 2048 is an infinity or a NaN and is dropped.
    const double d = std::bit_cast<double>(hasard());
    if (std::isfinite(d)) v.push_back(std::fabs(d));
  }
  std::uniform_real_distribution<double> unite(0, 1000);
  for (int i = 0; i < 5000; ++i)
    v.push_back(unite(hasard));
  // Every magnitude a calculation shows, and halves that tie at the 15th digit.
  std::uniform_real_distribution<double> mantisse(1, 10);
  for (int k = -30; k <= 40; ++k)
    for (int i = 0; i < 200; ++i)
      v.push_back(mantisse(hasard) * std::pow(10.0, k));
  // Some tie exactly when few decimals are asked for: 2.5 with none lies halfway between 2 and 3,
  // and 0.125, or 1.25e-1, ties with one.
  for (double tie : {123456789012344.5, 123456789012345.5, 999999999999999.5, 0.125, 2.5, 1e22,
                     1e23, 9.5e-5, 1.0000000000000005, 8.75})
    v.push_back(tie);
  // Whole numbers up to 2^53, with a half added to every other one. From 2^52 on a double has no
  // room for the half, and the sum rounds to a whole number.
  std::uniform_int_distribution<std::int64_t> entier(0, std::int64_t{1} << 53);
  for (int i = 0; i < 3000; ++i)
    v.push_back(static_cast<double>(entier(hasard)) + 0.5 * (i % 2));
  return v;
}

TEST(NombresAscii, ScientifiqueCommeCharconv) {
  for (double d : Doubles()) {
    if (!std::isfinite(d)) continue;
    for (int decimales : {0, 1, 5, 14, 16}) {
      SCOPED_TRACE(::testing::Message() << d << " " << decimales);
      EXPECT_EQ(portable::Scientifique(d, decimales), Scientifique(d, decimales));
    }
  }
}

TEST(NombresAscii, PlusCourtCommeCharconv) {
  // Includes both zeros, whose texts are compared, the smallest subnormal 1e-45 and 2^24, from
  // which floats can no longer hold every whole number.
  std::vector<float> v = {0.0f,        -0.0f,   1.0f,   100.0f,   1e10f,   1.5e-7f,
                          123456.7f,   4590.0f, -7.25f, FLT_MAX,  FLT_MIN, 1e-45f,
                          16777216.0f, 0.1f,    1e7f,   12345e3f, 1.0e-4f, 1.0e-5f};
  std::mt19937 hasard(14);
  for (int i = 0; i < 20000; ++i) {
    // The cast keeps 32 bits, as the generator's result type may be wider and bit_cast needs equal
    // sizes.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(hasard()));
    if (std::isfinite(f)) v.push_back(f);
  }
  for (float f : v) {
    SCOPED_TRACE(::testing::Message() << f);
    EXPECT_EQ(portable::PlusCourt(f), PlusCourt(f));
  }
}

TEST(NombresAscii, LitDoubleCommeCharconv) {
  // Several lie at the ends of the range. Half of the smallest subnormal is about 2.47e-324, so
  // 2e-324 is nearer to 0 and 3e-324 nearer to the subnormal; 2.4703282292062328e-324 is just
  // above that half. 17976931348623157e292 is DBL_MAX written with a whole mantissa, and 1.8e308
  // is past it.
  std::vector<std::string> textes = {"1",
                                     "0.1",
                                     "123.456e7",
                                     "1e308",
                                     "1.8e308",
                                     "1e-320",
                                     "2e-324",
                                     "3e-324",
                                     "1e-400",
                                     "0.000",
                                     "0e5",
                                     "17976931348623157e292",
                                     "2.4703282292062328e-324",
                                     "9007199254740993",
                                     "1e999999"};
  for (double d : Doubles())
    for (int decimales : {3, 16})
      textes.push_back(Scientifique(d, decimales));
  for (const std::string& t : textes) {
    SCOPED_TRACE(t);
    // Both start from the same value, which no text here stands for. When a text is refused only
    // the answers must agree, not what is left in these.
    double attendu = -1, lu = -1;
    const bool ok = LitDouble(t, attendu);
    EXPECT_EQ(portable::LitDouble(t, lu), ok);
    if (ok) {
      // Compares bits, so a difference in the last place or in the sign of a zero counts.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(lu), std::bit_cast<std::uint64_t>(attendu));
    }
  }
}

}  // namespace
}  // namespace tabrelle::ascii
