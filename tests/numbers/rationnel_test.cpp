// Rationals against Boost's own rational type, reading typed texts, the bound, square roots and
// the Euclidean division.
#include <gtest/gtest.h>

#include <random>

#include <boost/multiprecision/cpp_int.hpp>

#include "numbers/rationnel.h"

namespace tabrelle {
namespace {

using boost::multiprecision::cpp_rational;

// Both overloads write numerator/denominator, so the two libraries can be compared as text. They
// agree only if Rationnel is in lowest terms with the sign on the numerator, as in "-3/1".
std::string Texte(const Rationnel& q) {
  return EnDecimal(q.Numerateur()) + "/" + EnDecimal(q.Denominateur());
}
std::string Texte(const cpp_rational& q) {
  return numerator(q).str() + "/" + denominator(q).str();
}

TEST(RationnelTest, OperationsAgreeWithAnIndependentRational) {
  std::mt19937_64 alea(19);
  std::uniform_int_distribution<std::int64_t> petit(-60, 60), grand(-4'000'000'000, 4'000'000'000);
  for (int i = 0; i < 4000; ++i) {
    // Odd rounds draw small numbers, where zeros, equal values and common divisors are likely;
    // even rounds draw up to 4 * 10^9 either way, beyond 32 bits.
    auto tire = [&] { return i % 2 ? petit(alea) : grand(alea); };
    std::int64_t an = tire(), ad = tire(), bn = tire(), bd = tire();
    if (ad == 0) ad = 1;
    // A negative replacement, so that the sign must move to the numerator here too.
    if (bd == 0) bd = -7;
    const Rationnel a{GrandEntier(an), GrandEntier(ad)}, b{GrandEntier(bn), GrandEntier(bd)};
    const cpp_rational ra = cpp_rational(an) / ad, rb = cpp_rational(bn) / bd;
    SCOPED_TRACE(Texte(ra) + " and " + Texte(rb));
    EXPECT_EQ(Texte(a), Texte(ra));
    // Boost's ra + rb is an unevaluated expression, so it is converted to a number before being
    // written.
    EXPECT_EQ(Texte(a + b), Texte(cpp_rational(ra + rb)));
    EXPECT_EQ(Texte(a - b), Texte(cpp_rational(ra - rb)));
    EXPECT_EQ(Texte(a * b), Texte(cpp_rational(ra * rb)));
    // b is zero exactly when bn is, its denominator having been made nonzero above.
    if (bn != 0) {
      EXPECT_EQ(Texte(a / b), Texte(cpp_rational(ra / rb)));
    }
    EXPECT_EQ(a < b, ra < rb);
    EXPECT_EQ(a == b, ra == rb);
  }
}

TEST(RationnelTest, ReadsTheTypedTexts) {
  struct Cas {
    std::u16string texte;
    Lecture lecture;
    const char* valeur;
  };
  // An empty text and a lone minus sign are successful reads of zero, while a second point or an
  // exponent is invalid. Results are reduced: -0.0625 is -625/10000, hence -1/16.
  const Cas cas[] = {
      {u"12.5", Lecture::Lu, "25/2"},    {u"-3", Lecture::Lu, "-3/1"},
      {u"12.", Lecture::Lu, "12/1"},     {u"0.000", Lecture::Lu, "0/1"},
      {u"", Lecture::Lu, "0/1"},         {u"-", Lecture::Lu, "0/1"},
      {u"007.50", Lecture::Lu, "15/2"},  {u"-0.0625", Lecture::Lu, "-1/16"},
      {u"1.2.3", Lecture::Invalide, ""}, {u"1E5", Lecture::Invalide, ""},
  };
  for (const Cas& c : cas) {
    // The texts are plain ASCII, so narrowing each character loses nothing.
    SCOPED_TRACE(std::string(c.texte.begin(), c.texte.end()));
    Rationnel q;
    EXPECT_EQ(LitRationnel(c.texte, 2000, q), c.lecture);
    if (c.lecture == Lecture::Lu) {
      EXPECT_EQ(Texte(q), c.valeur);
    }
  }
}

TEST(RationnelTest, TheBoundIsTwoThousandDigits) {
  // 10^2000 has 2001 digits, so it is the first integer past the bound, and one less, 2000 nines,
  // is the last within it. The sign does not count, and a denominator is bounded like a numerator.
  const GrandEntier limite = boost::multiprecision::pow(GrandEntier(10), 2000);
  EXPECT_FALSE(DepasseChiffres(GrandEntier(limite - 1), 2000));
  EXPECT_TRUE(DepasseChiffres(limite, 2000));
  EXPECT_TRUE(DepasseChiffres(GrandEntier(-limite), 2000));
  EXPECT_TRUE(DepasseChiffres(Rationnel(GrandEntier(1), limite), 2000));

  Rationnel q;
  const std::u16string neufs(2000, u'9');
  EXPECT_EQ(LitRationnel(neufs, 2000, q), Lecture::Lu);
  EXPECT_EQ(LitRationnel(neufs + u"9", 2000, q), Lecture::TropGrand);
  // Zeros before a number and after its comma do not count; the digits after the comma do.
  EXPECT_EQ(LitRationnel(std::u16string(5000, u'0') + u"5." + std::u16string(5000, u'0'), 2000, q),
            Lecture::Lu);
  EXPECT_EQ(Texte(q), "5/1");
  // This is 1/10^2001, whose numerator is tiny; the denominator is what exceeds the bound.
  EXPECT_EQ(LitRationnel(u"0." + std::u16string(2000, u'0') + u"1", 2000, q), Lecture::TropGrand);
  EXPECT_EQ(LitRationnel(u"0." + std::u16string(20000, u'3'), 2000, q), Lecture::TropGrand);
}

TEST(RationnelTest, SquareRootOfTheSquareOfARational) {
  struct Cas {
    std::int64_t num, den;
    bool exacte;
    const char* racine;
  };
  // 8/18 has a root only once reduced to 4/9, since neither 8 nor 18 is a square. Negative numbers
  // and those without a rational root return false, and r is then not examined.
  const Cas cas[] = {{9, 4, true, "3/2"}, {225, 1, true, "15/1"},
                     {0, 1, true, "0/1"}, {2, 1, false, ""},
                     {-4, 1, false, ""},  {8, 18, true, "2/3"},
                     {1, 3, false, ""},   {10000000000, 1, true, "100000/1"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.num) + "/" + std::to_string(c.den));
    Rationnel r;
    EXPECT_EQ(RacineExacte(Rationnel(GrandEntier(c.num), GrandEntier(c.den)), r), c.exacte);
    if (c.exacte) {
      EXPECT_EQ(Texte(r), c.racine);
    }
  }
}

TEST(RationnelTest, EuclideanDivisionKeepsTheRemainderPositive) {
  struct Cas {
    int a, b, quotient, reste;
  };
  // In each row a = b * quotient + reste with 0 <= reste < |b|. For -17 and 5 that gives -4 and 3,
  // where the built-in operators, truncating toward zero, would give -3 and -2.
  const Cas cas[] = {{17, 5, 3, 2}, {-17, 5, -4, 3},  {17, -5, -3, 2}, {-17, -5, 4, 3},
                     {0, 7, 0, 0},  {84, 126, 0, 84}, {126, 84, 1, 42}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    const DivisionEuclidienne d = DiviseEuclide(GrandEntier(c.a), GrandEntier(c.b));
    EXPECT_EQ(d.quotient, c.quotient);
    EXPECT_EQ(d.reste, c.reste);
  }
  EXPECT_EQ(Pgcd(GrandEntier(84), GrandEntier(126)), 42);
  // With zero the divisor is the other number's absolute value, so the result is positive even for
  // -27.
  EXPECT_EQ(Pgcd(GrandEntier(-27), GrandEntier(0)), 27);
}

}  // namespace
}  // namespace tabrelle
