/*
 * Checks the exact text that the JSON writer builds. Numbers are compared with printf's %.17g,
 * mostly over random values from fixed seeds, so that the writer's faster ways cannot differ from
 * it. The last two tests cover strings and the commas between nested values, chaining calls on one
 * writer and taking its text at the end.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace tabrelle {
namespace {

// Writes one bare value with no array or object around it. Resultat is called on an rvalue, so the
// writer is not used again afterwards.
std::string Un(double x, Json::NonFini nonFini = Json::NonFini::Texte) {
  Json j(nonFini);
  j.Valeur(x);
  return std::move(j).Resultat();
}

TEST(JsonTest, DoublesAsPrintfWritesThemWith17Digits) {
  constexpr double Infini = std::numeric_limits<double>::infinity();
  const struct {
    double x;
    const char* texte;
  } cas[] = {
      {0, "0"},
      {-0.0, "-0"},
      {14, "14"},
      {-2.5, "-2.5"},
      {0.1, "0.10000000000000001"},
      {2.0 / 3, "0.66666666666666663"},
      {1e-5, "1.0000000000000001e-05"},
      {1e17, "1e+17"},
      {9007199254740993.0, "9007199254740992"},
      {-6.02214076e23, "-6.0221407599999999e+23"},
      {std::numeric_limits<double>::quiet_NaN(), "\"nan\""},
      {Infini, "\"inf\""},
      {-Infini, "\"-inf\""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(Un(c.x), c.texte);
  }
  // JSON has no number for infinity or NaN: by default they become strings, with Nul they become
  // null. Finite numbers are the same in both modes.
  EXPECT_EQ(Un(Infini, Json::NonFini::Nul), "null");
  EXPECT_EQ(Un(2.5, Json::NonFini::Nul), "2.5");
}

// Whole numbers take a short way: it must write what %.17g writes.
TEST(JsonTest, WholeNumbersMatchPrintf) {
  std::mt19937_64 hasard(18);
  for (int i = 0; i < 2000; ++i) {
    // The shift of 0 to 59 spreads the sizes from 64 bits down to 5. Beyond 2^53 the conversion
    // rounds, but the result is still whole.
    const double x =
        static_cast<double>(static_cast<long long>(hasard() >> (i % 60))) * (i % 2 ? -1 : 1);
    char attendu[40];
    std::snprintf(attendu, sizeof attendu, "%.17g", x);
    ASSERT_EQ(Un(x), attendu);
  }
}

// Numbers of a few binary places take a short way too, as long as their exact writing has at
// most 17 significant digits: around that bound and the binary places it takes, and the
// neighbours of such numbers, which do not.
TEST(JsonTest, NumbersOfFewBinaryPlacesMatchPrintf) {
  std::mt19937_64 hasard(19);
  for (int i = 0; i < 20000; ++i) {
    const int places = static_cast<int>(hasard() % 24);
    const int bits = 1 + static_cast<int>(hasard() % 60);
    // Keeps 1 to 60 random bits, so the shift stays below 64, where it would be undefined, then
    // divides by 2^places.
    double x = std::ldexp(static_cast<double>(hasard() >> (64 - bits)), -places);
    if (i % 5 == 0) x = std::nextafter(x, 0.0);
    if (i % 2) x = -x;
    char attendu[40];
    std::snprintf(attendu, sizeof attendu, "%.17g", x);
    ASSERT_EQ(Un(x), attendu) << bits << " bits, " << places << " places";
  }
  EXPECT_EQ(Un(205.078125), "205.078125");
  EXPECT_EQ(Un(0.0001220703125), "0.0001220703125");
  // This is 2^-14, whose decimal exponent -5 makes %g change to the E form; 2^-13 above has -4 and
  // stays plain.
  EXPECT_EQ(Un(6.103515625e-05), "6.103515625e-05");
}

TEST(JsonTest, StringsAreEscapedAndUtf8) {
  Json j;
  // The control characters are given with their length, because the zero byte among them would end
  // a plain literal.
  j.Tableau()
      .Valeur("a\"b\\c")
      .Valeur("l\n\r\t")
      .Valeur(std::string_view("\x01\x1f\0", 3))
      .Valeur(Texte(u"×10 – ≈"))
      .Valeur(std::u16string_view(u"\U0001D70B"))
      .FinTableau();
  EXPECT_EQ(std::move(j).Resultat(),
            "[\"a\\\"b\\\\c\",\"l\\n\\r\\t\",\"\\u0001\\u001f\\u0000\",\"×10 – "
            "≈\",\"\xF0\x9D\x9C\x8B\"]");
}

TEST(JsonTest, ValuesAreSeparatedInObjectsAndArrays) {
  Json j;
  j.Objet().Cle("a").Valeur(1).Cle("b").Tableau();
  j.Objet().Cle("c").Valeur(true).FinObjet();
  j.Objet().FinObjet().Valeur(2u).Nul().Tableau().FinTableau();
  // The float is written in its short form, 297.6; widened to a double with 17 digits it would
  // show 297.600006 and more. Raw text counts as a value for the commas, and an empty optional
  // becomes null.
  j.FinTableau().Cle("d").ValeurSimple(297.6f).Cle("e").Brut("[7]");
  j.Cle("f").Valeur(std::optional<Texte>()).Cle("g").Valeur(std::optional<Texte>(u"≈"));
  j.FinObjet();
  EXPECT_EQ(std::move(j).Resultat(),
            "{\"a\":1,\"b\":[{\"c\":true},{},2,null,[]],\"d\":297.6,\"e\":[7],\"f\":null,"
            "\"g\":\"≈\"}");
}

}  // namespace
}  // namespace tabrelle
