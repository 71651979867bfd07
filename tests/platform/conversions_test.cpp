/*
 * Checks the conversions between numbers and texts, the rounding to 32-bit integers, the
 * characters of code page 1252 and the UTF-8 and UTF-16 codecs. Most groups follow one pattern: a
 * row type, a PrintTo that shows a failing row, a parameterized fixture and an instantiation that
 * supplies the rows. Number texts pass through DepuisUtf8 or VersUtf8 on their way in and out, so
 * these tests also lean on the UTF-8 conversions checked at the end. The loops over generated
 * values add wide coverage, with a fixed seed where the values are random.
 */
#include "platform/conversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace tabrelle {
namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

// Seventeen significant digits tell any two different doubles apart, so a message shows 0.3 and
// 0.1 + 0.2 as different numbers.
std::string Double17(double x) {
  // The longest text has 24 characters, as in -1.7976931348623157e+308, and the terminating zero
  // follows.
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.17g", x);
  return tampon;
}

// ---- NumberFromText --------------------------------------------------------------------

struct Lecture {
  std::string texte;
  double valeur;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type; without it a failing row would be shown as raw bytes.
void PrintTo(const Lecture& l, std::ostream* os) {
  *os << '"' << l.texte << "\" -> " << Double17(l.valeur);
}

class NumberFromTextTest : public ::testing::TestWithParam<Lecture> {};

TEST_P(NumberFromTextTest, Lit) {
  const Lecture& l = GetParam();
  // The comparison is exact, with no tolerance: the reading must round to the same double as the
  // compiler's literal. It does not tell -0 from 0, as the two compare equal.
  EXPECT_EQ(NumberFromText(DepuisUtf8(l.texte)), l.valeur);
}

// Enough zeros to leave the range of a double without an exponent: a 1 before them passes DBL_MAX,
// about 1.8E308, and a 1 after them and a point is less than half of the smallest double, about
// 4.9E-324.
const std::string Zeros400(400, '0');

// The longest start of the text that forms a number is read and the rest ignored, so "1,5" gives 1
// and "0x10" gives 0; with no number at the start the result is 0. Too large gives a signed
// infinity, too small gives 0. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes
// to the even one. The twenty-digit exponents do not fit in 64 bits, so they need a bound while
// they are read.
INSTANTIATE_TEST_SUITE_P(
    Textes, NumberFromTextTest,
    ::testing::ValuesIn(std::vector<Lecture>{
        {"12", 12},
        {"   12", 12},
        {"+5", 5},
        {"-5", -5},
        {"1.5", 1.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"1E3", 1000},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5E-3", 0.0025},
        {"1E", 1},  // an "E" without digits ends the number before it
        {"1E+", 1},
        {"1E-x", 1},
        {"12ab", 12},
        {"1 2", 1},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"abc", 0},
        {"--5", 0},
        {"+-5", 0},
        {"\t5", 0},  // only U+0020 blanks are skipped
        {"0x10", 0},
        // The rounding of eight digits with leading zeros reads them as whole numbers.
        {"00000012", 12},
        {"06666667", 6666667},
        {"99999999", 99999999},
        {"100000000", 100000000},
        {"3.14159265358979", 3.14159265358979},
        {"9007199254740993", 9007199254740992.0},
        {"1E-400", 0},
        {"0." + Zeros400 + "1", 0},
        {"0E400", 0},
        {"1E400", Infini},
        {"-1E400", -Infini},
        {"1" + Zeros400, Infini},
        {"1E99999999999999999999", Infini},
        {"1E-99999999999999999999", 0},
        {"0." + Zeros400 + "1E+401", 1},  // many digits, in range after the exponent
        {"4.9E-324", 4.9e-324},
    }));

// ---- TextFromNumber ----------------------------------------------------------------------

struct Ecriture {
  double valeur;
  std::string texte;
};

void PrintTo(const Ecriture& e, std::ostream* os) {
  *os << Double17(e.valeur) << " -> \"" << e.texte << '"';
}

class TextFromNumberTest : public ::testing::TestWithParam<Ecriture> {};

TEST_P(TextFromNumberTest, Ecrit) {
  const Ecriture& e = GetParam();
  // Compared as UTF-8, so that a failure prints readable text.
  EXPECT_EQ(VersUtf8(TextFromNumber(e.valeur)), e.texte);
}

INSTANTIATE_TEST_SUITE_P(Valeurs, TextFromNumberTest,
                         ::testing::ValuesIn(std::vector<Ecriture>{
                             {0, " 0"},
                             {-0.0, " 0"},
                             {1, " 1"},
                             {-1, "-1"},
                             {0.5, " 0.5"},
                             {-12.5, "-12.5"},
                             {0.1 + 0.2, " 0.3"},
                             {1.0 / 3, " 0.333333333333333"},
                             {2.0 / 3, " 0.666666666666667"},
                             {std::numbers::pi, " 3.14159265358979"},
                             {9.999999999999998, " 10"},
                             {0.9999999999999999, " 1"},
                             {123456789, " 123456789"},
                             {999999999, " 999999999"},
                             {999999999999999, " 999999999999999"},
                             {1e15, " 1E+15"},
                             {1e20, " 1E+20"},
                             {1.2345678901234567e20, " 1.23456789012346E+20"},
                             {0.0001, " 0.0001"},
                             {0.00001, " 1E-05"},
                             {1.5e-5, " 1.5E-05"},
                             {-2.5e-7, "-2.5E-07"},
                             {1e-100, " 1E-100"},
                             {DBL_MAX, " 1.79769313486232E+308"},
                             {4.9406564584124654e-324, " 4.94065645841247E-324"},
                             {Infini, " 1E+309"},
                             {-Infini, "-1E+309"},
                             {std::numeric_limits<double>::quiet_NaN(), " NaN"},
                         }));

// The expected text comes from printf, whose %.0f is exact for whole numbers.
TEST(TextFromNumber, EntiersSousUnMilliardEnChiffres) {
  std::vector<double> entiers;
  // Takes the values around each change in the number of digits, such as 1000 and 999, and one
  // with mixed digits, 3007. The first round also adds 0.
  for (double p = 1; p < 1e9; p *= 10) {
    entiers.push_back(p);
    entiers.push_back(p - 1);
    entiers.push_back(3 * p + 7);
  }
  // The powers of two go up to 2^29, 536870912.
  for (double p = 1; p < 1e9; p *= 2)
    entiers.push_back(p);
  entiers.push_back(999999999);
  for (double n : entiers) {
    SCOPED_TRACE(Double17(n));
    char attendu[32];
    // The blank in the format stands for the sign's place; the negative case below skips it with
    // attendu + 1 and puts a minus there.
    std::snprintf(attendu, sizeof attendu, " %.0f", n);
    EXPECT_EQ(VersUtf8(TextFromNumber(n)), attendu);
    // Zero is left out because -0.0 is written " 0", without a minus.
    if (n > 0) {
      EXPECT_EQ(VersUtf8(TextFromNumber(-n)), "-" + std::string(attendu + 1));
    }
  }
}

// The last texts written are kept: a value written again, after others and more of them than
// are kept, is written as at first, and as the locale's writing with a point gives it.
TEST(TextFromNumber, UneValeurRecriteSEcritCommeLaPremiereFois) {
  std::vector<double> valeurs = {0.0, -0.0, 0.1, -0.1, 0.1 + 0.2, 1e15, -1e-5};
  // These make 27 values with the seven above; most of the sevenths need all fifteen digits.
  for (int i = 1; i <= 20; ++i)
    valeurs.push_back(i / 7.0);
  for (int tour = 0; tour < 3; ++tour)
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
      // The first round goes in order, the second in steps of 5, the third backwards. Steps of 5
      // reach each index once because 5 and 27 share no factor; with a number of values divisible
      // by 5, some would be skipped in that round.
      const std::size_t i = tour == 0   ? k
                            : tour == 1 ? k * 5 % valeurs.size()
                                        : valeurs.size() - 1 - k;
      const double x = valeurs[i];
      SCOPED_TRACE(Double17(x));
      // LocaleTextFromNumber puts no blank before a positive number, so it is added here. -0.0 < 0
      // is false, so negative zero gets the blank as well.
      EXPECT_EQ(TextFromNumber(x), (x < 0 ? u"" : u" ") + LocaleTextFromNumber(x, u'.'));
    }
}

// Over the whole range: at most 15 significant digits, no trailing zeros, E-notation with a
// sign and two or more digits, and a reading back within the rounding to 15 digits.
TEST(TextFromNumber, FormeEtLectureEnRetour) {
  // A fraction must end in 1 to 9, which rules out both trailing zeros and a bare point. In the E
  // form a single digit stands before the point.
  const std::regex forme(R"([ -](\d+(\.\d*[1-9])?|\d(\.\d*[1-9])?E[+-]\d{2,3}))");
  std::mt19937_64 alea(42);
  // The exponent is drawn evenly, not the value, so that small and large magnitudes come up
  // equally often; an even draw of values would give almost only huge ones.
  std::uniform_real_distribution<double> puissance(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    double x = std::pow(10.0, puissance(alea));
    // Whole numbers get their share too. Magnitudes below a half become zero here and are skipped
    // below, as the table already covers zero.
    if (i % 3 == 0) x = std::round(x);
    if (i % 2) x = -x;
    if (x == 0) continue;
    const std::string t = VersUtf8(TextFromNumber(x));
    SCOPED_TRACE(Double17(x) + " -> " + t);
    // An assertion that stops the test, since the cutting up below relies on this shape.
    ASSERT_TRUE(std::regex_match(t, forme));
    // Skips the sign and stops before the E. Without an E, npos - 1 is still longer than the text,
    // so the whole rest is taken.
    const std::string mantisse = t.substr(1, t.find('E') - 1);
    std::string chiffres;
    for (char ch : mantisse)
      if (ch != '.') chiffres += ch;
    // Leading zeros are not significant: 0.00012 counts as the two digits 12.
    chiffres.erase(0, chiffres.find_first_not_of('0'));
    // Whole numbers in plain digits are exempt, because a final zero there belongs to the value,
    // as in 100.
    if (t.find('E') != std::string::npos || mantisse.find('.') != std::string::npos) {
      EXPECT_LE(chiffres.size(), 15u);
      EXPECT_NE(mantisse.back(), '0');
    }
    const double lu = NumberFromText(TextFromNumber(x));
    // Rounding to 15 digits moves a value by at most half a unit of the last one, relatively 5e-15
    // when the mantissa is near 1. Reading back into a double adds about 1.1e-16, which the bound
    // of 5.2e-15 leaves room for.
    EXPECT_LE(std::fabs(lu - x), std::fabs(x) * 5.2e-15);
  }
}

// Only the decimal separator changes: thousands are not grouped, a whole number has no separator,
// and no blank stands before a positive number.
TEST(LocaleTextFromNumber, SeparateurDonne) {
  EXPECT_EQ(LocaleTextFromNumber(1234.5, u','), u"1234,5");
  EXPECT_EQ(LocaleTextFromNumber(1.5e-5, u','), u"1,5E-05");
  EXPECT_EQ(LocaleTextFromNumber(0.000123, u','), u"0,000123");
  EXPECT_EQ(LocaleTextFromNumber(12, u','), u"12");
  EXPECT_EQ(LocaleTextFromNumber(1234.5, u'.'), u"1234.5");
}

// ---- RoundToLong -------------------------------------------------------------------------

struct Arrondi {
  double x;
  std::int32_t n;
};

void PrintTo(const Arrondi& a, std::ostream* os) {
  *os << Double17(a.x) << " -> " << a.n;
}

class RoundToLongTest : public ::testing::TestWithParam<Arrondi> {};

TEST_P(RoundToLongTest, AuPlusPresPairEnCasDEgalite) {
  EXPECT_EQ(RoundToLong(GetParam().x), GetParam().n);
}

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Halves go to the even neighbour: 1.5 and 2.5 both give 2. The neighbours of a half catch a
// rounding done by adding 0.5 and truncating, since 0.49999999999999994 + 0.5 is already 1 in a
// double. Values outside the 32-bit range stop at its nearest end, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(Valeurs, RoundToLongTest,
                         ::testing::ValuesIn(std::vector<Arrondi>{
                             {0, 0},
                             {0.5, 0},
                             {1.5, 2},
                             {2.5, 2},
                             {3.5, 4},
                             {-0.5, 0},
                             {-1.5, -2},
                             {-2.5, -2},
                             {-3.5, -4},
                             {2.4999999999999996, 2},
                             {2.5000000000000004, 3},
                             {0.49999999999999994, 0},
                             {-0.49999999999999994, 0},
                             {7.7, 8},
                             {-7.7, -8},
                             {225.0 / 180, 1},
                             {2147483646.5, 2147483646},
                             {2147483645.5, 2147483646},
                             {-2147483647.5, Min32},
                             {-2147483646.5, -2147483646},
                             {2147483647, Max32},
                             {1e10, Max32},
                             {-1e10, Min32},
                             {Infini, Max32},
                             {-Infini, Min32},
                             {std::numeric_limits<double>::quiet_NaN(), 0},
                         }));

// ---- CharFromCode ------------------------------------------------------------------------

struct Code {
  // An int and not a byte, so that codes outside 0 to 255 can be passed.
  int n;
  char16_t c;
};

// The code goes out before std::hex, which stays set on the stream. The cast is needed since C++20
// has no stream output for a char16_t.
void PrintTo(const Code& c, std::ostream* os) {
  *os << c.n << " -> U+" << std::hex << static_cast<unsigned>(c.c);
}

class CharFromCodeTest : public ::testing::TestWithParam<Code> {};

TEST_P(CharFromCodeTest, PageDeCodeWindows1252) {
  EXPECT_EQ(CharFromCode(GetParam().n), GetParam().c);
}

// Codes up to 127 and from 160 keep their number as code point; between them the code page has its
// own signs, such as 128 for the euro, and the unassigned 129 stays U+0081. Outside 0 to 255 the
// result is U+FFFD: 256 does not wrap to 0, nor -1 to 255.
INSTANTIATE_TEST_SUITE_P(Codes, CharFromCodeTest,
                         ::testing::ValuesIn(std::vector<Code>{
                             {150, u'\u2013'},
                             {151, u'\u2014'},
                             {13, u'\r'},
                             {0, u'\0'},
                             {65, u'A'},
                             {127, u'\x7F'},
                             {128, u'\u20AC'},
                             {129, u'\x81'},
                             {159, u'\u0178'},
                             {160, u'\u00A0'},
                             {215, u'\u00D7'},
                             {247, u'\u00F7'},
                             {255, u'\u00FF'},
                             {256, u'\uFFFD'},
                             {-1, u'\uFFFD'},
                         }));

}  // namespace
}  // namespace tabrelle

namespace tabrelle {
namespace {

// ---- The UTF-8 decoder and the UTF-16 pairs ----------------------------------------------

TEST(Utf8Test, DecodesWellFormedCharactersOnly) {
  // The bytes are a std::string because a zero byte is one of the cases, and a plain literal would
  // end there.
  const struct {
    const char* nom;
    std::string octets;
    std::size_t longueur;  // 0: not a character
    char32_t point;
  } cas[] = {
      {"ascii", "A", 1, U'A'},
      {"nul", std::string(1, '\0'), 1, 0},
      {"two_bytes", "\xC3\x97", 2, U'×'},
      {"three_bytes", "\xE2\x80\x93", 3, U'–'},
      {"four_bytes", "\xF0\x9D\x9C\x8B", 4, 0x1D70B},
      {"last_code_point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"lone_continuation", "\x80", 0, 0},
      {"overlong_two", "\xC0\xAF", 0, 0},
      {"overlong_three", "\xE0\x80\xAF", 0, 0},
      {"overlong_four", "\xF0\x80\x80\xAF", 0, 0},
      {"surrogate", "\xED\xA0\x80", 0, 0},
      {"past_the_last", "\xF4\x90\x80\x80", 0, 0},
      {"cut", "\xE2\x80", 0, 0},
      {"continuation_missing",
       "\xC3"
       "A",
       0, 0},
      {"invalid_byte", "\xFF", 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    char32_t point = 0;
    EXPECT_EQ(DecodeUtf8(c.octets, 0, point), c.longueur);
    // For a refused sequence only the length 0 is checked, not what is left in the code point.
    if (c.longueur) {
      EXPECT_EQ(point, c.point);
    }
    // The same at an offset, and the texts agree with it.
    EXPECT_EQ(DecodeUtf8("x" + c.octets, 1, point), c.longueur);
    Texte t;
    // Each row is either one whole character or malformed, so the text is accepted exactly when
    // the decoded length covers all its bytes.
    EXPECT_EQ(DepuisUtf8(c.octets, t), c.longueur == c.octets.size());
  }
}

TEST(Utf8Test, PairsForCodePointsPastTheBasicPlane) {
  for (const char32_t point :
       {U'A', U'×', char32_t{0xFFFD}, char32_t{0x10000}, char32_t{0x1D70B}, char32_t{0x10FFFF}}) {
    SCOPED_TRACE(static_cast<unsigned>(point));
    Texte t;
    // A code point past U+FFFF is split into two units: 0x1D70B less 0x10000 is 0xD70B, whose
    // upper ten bits give 0xD835 and lower ten 0xDF0B. U+FFFD and U+10000 lie on either side of
    // the change from one unit to two.
    AjouteUtf16(t, point);
    EXPECT_EQ(t.size(), point > 0xFFFF ? 2u : 1u);
    EXPECT_EQ(PointDeCode(t), point);
    EXPECT_EQ(DepuisUtf8(VersUtf8(t)), t);
  }
  // A lone surrogate stands for itself; its UTF-8 is the replacement character's.
  EXPECT_EQ(PointDeCode(u"\xD835"), char32_t{0xD835});
  EXPECT_EQ(VersUtf8(Texte(1, char16_t{0xDC00})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace tabrelle
