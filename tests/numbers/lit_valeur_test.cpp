/*
 * Checks the double that LitValeur reads from a text in two ways. A table gives texts with their
 * exact expected values, each run as one parameterised case, and a seeded generator builds 20 000
 * short numbers whose expected value comes from std::from_chars. Texts are held in UTF-8 and pass
 * through DepuisUtf8 just before the read, which lets failure messages print them directly.
 */
#include "numbers/lit_valeur.h"

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calculatrice_fixe.h"

namespace tabrelle {
namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

struct Lecture {
  std::string texte;  // UTF-8
  double valeur;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Lecture.
// Without it a failing parameter would not be printed as text and value.
void PrintTo(const Lecture& l, std::ostream* os) {
  *os << '"' << l.texte << "\" -> " << test::Double17(l.valeur);
}

class LitValeurTest : public ::testing::TestWithParam<Lecture> {};

// The comparison is exact, with no tolerance. It does not tell -0.0 from 0, so a lone sign may
// give either.
TEST_P(LitValeurTest, LitLeNombreEnTete) {
  const Lecture& l = GetParam();
  const Texte texte = DepuisUtf8(l.texte);
  EXPECT_EQ(LitValeur(texte), l.valeur);
}

// Holds 400 zeros. A 1 before them makes 1e400, which overflows to infinity; a 1 after them behind
// a comma makes 1e-401, which underflows to 0.
const std::string Mille0(400, '0');

// The cases fix where reading stops. Spaces are skipped, so "  1 2" is 12; a second separator ends
// the number, so "1,2,3" is 1.2; a sign after a digit ends it too, so "2–3" is 2. A text with no
// leading number gives 0.
INSTANTIATE_TEST_SUITE_P(TextesDuProgramme, LitValeurTest,
                         ::testing::ValuesIn(std::vector<Lecture>{
                             {"12 345,678", 12345.678},
                             {"– 0,000 012 3", -0.0000123},
                             {"1 234,567 9", 1234.5679},
                             {"–12", -12},
                             {"12.", 12},
                             {"0.", 0},
                             {",5", 0.5},
                             {"0,5", 0.5},
                             {"0.5", 0.5},
                             {"1,2,3", 1.2},
                             {"-12", -12},
                             {"-12.5", -12.5},
                             {"1E+20", 1e20},
                             {"-", 0},
                             {"2–3", 2},
                             {"Affichage ??", 0},
                             {"Division ??", 0},
                             {"", 0},
                             {"–", 0},
                             {"  1 2", 12},
                             {"1\u00A0234", 1},  // a no-break space is not a blank
                             {"1\t2", 1},
                             {"3.14159265358979", 3.14159265358979},
                             {"05", 5},
                             {"– 1 234,5", -1234.5},
                             {"-1.5E-05", -1.5e-5},
                             // Past the double range: a typed mantissa has no limit on its digits.
                             {"1" + Mille0, Infini},
                             {"– 1" + Mille0, -Infini},
                             {"-1" + Mille0 + ".5", -Infini},
                             {"1E+400", Infini},
                             {"0," + Mille0 + "1", 0},
                         }));

// Short numbers as the keys type them and the panel writes them, signs, commas and points at
// every place, against the standard library's reading of the same digits.
TEST(LitValeurCourte, AsTheStandardReadingOfTheSameDigits) {
  // The standard fixes this engine's sequence for a given seed, and the draws use plain
  // remainders, so a failure can be reproduced.
  std::mt19937 aleas(20261231);
  for (int n = 0; n < 20000; ++n) {
    const int longueur = 1 + static_cast<int>(aleas() % 16);
    std::string ascii = aleas() % 3 == 0 ? "-" : "";
    // Index of the first digit: 1 after a minus sign, otherwise 0.
    const std::size_t debut = ascii.size();
    for (int i = 0; i < longueur; ++i)
      ascii += static_cast<char>('0' + aleas() % 10);
    // For three digits this gives -1 to 3: no point, a point before the first digit, between two
    // digits, or after the last.
    const int point = static_cast<int>(aleas() % (longueur + 2)) - 1;  // none at -1
    if (point >= 0) ascii.insert(debut + static_cast<std::size_t>(point), ".");
    double attendu = 0;
    // Reads from the first digit, leaving the sign to the next line, and before the comma is put
    // in, because from_chars takes only a point.
    std::from_chars(ascii.data() + debut, ascii.data() + ascii.size(), attendu);
    if (debut > 0) attendu = -attendu;
    std::string affiche = ascii;
    // The panel's writing: the en dash and the comma.
    if (debut > 0) affiche.replace(0, 1, "–");
    // The point is searched for again because the en dash takes three bytes in UTF-8 where the
    // minus took one, which shifts everything after it by two.
    if (const auto p = affiche.find('.'); p != std::string::npos && aleas() % 2 == 0)
      affiche[p] = ',';
    SCOPED_TRACE(affiche);
    EXPECT_EQ(test::Double17(LitValeur(DepuisUtf8(ascii))), test::Double17(attendu));
    EXPECT_EQ(test::Double17(LitValeur(DepuisUtf8(affiche))), test::Double17(attendu));
  }
}

}  // namespace
}  // namespace tabrelle
