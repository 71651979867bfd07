/*
 * Checks the decimal writing of a double, which has room for eight digits counting the zero before
 * the comma, and the approximation sign that goes with it. EcritDoubleChaine makes the writing and
 * NoteEcriture applies it to the calculator and returns the text, touching the sign only in
 * decimal mode. A table covers the edges in both modes, and a sweep over random values then reads
 * each text back and compares it with the runtime's own text of the value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calculatrice_fixe.h"
#include "numbers/affichage.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {
namespace {

using test::Vu;

constexpr double Infini = std::numeric_limits<double>::infinity();

struct Decimale {
  double valeur;
  std::string texte;
  Vu signe;  // the approximation sign in decimal mode
};

void PrintTo(const Decimale& d, std::ostream* os) {
  *os << test::Double17(d.valeur) << " -> \"" << d.texte << "\", sign " << test::Nom(d.signe);
}

class EcritDoubleChaineTest : public ::testing::TestWithParam<Decimale>,
                              protected test::AvecCalculatrice {};

TEST_P(EcritDoubleChaineTest, ModeDecimal) {
  const Decimale& d = GetParam();
  Mode(false);
  for (bool avant : {false, true}) {
    SCOPED_TRACE(avant ? "sign shown before" : "sign hidden before");
    c.Label1[2].Visible = avant;
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritDoubleChaine(d.valeur))), d.texte);
    EXPECT_EQ(c.Label1[2].Visible, test::Apres(d.signe, avant));
    EXPECT_FALSE(c.Erreur);
  }
}

TEST_P(EcritDoubleChaineTest, ModeScientifiqueMemeTexteSansToucherAuSigne) {
  const Decimale& d = GetParam();
  Mode(true);
  for (bool avant : {false, true}) {
    c.Label1[2].Visible = avant;
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritDoubleChaine(d.valeur))), d.texte);
    // In scientific mode the sign belongs to the mantissa writing, so the decimal one must leave
    // it as it was.
    EXPECT_EQ(c.Label1[2].Visible, avant);
    EXPECT_FALSE(c.Erreur);
  }
}

// The limits come from rounding to the places available: 99999999.4 still fits as 99 999 999, but
// 99999999.5 would need nine digits. At the other end 5e-8 rounds up to 0,000 000 1, while 4.99e-8
// becomes 0 and leaves the sign alone. A negative value that rounds to 0 loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Bords, EcritDoubleChaineTest,
    ::testing::ValuesIn(std::vector<Decimale>{
        {0, "0", Vu::Garde},
        {1, "1", Vu::Cache},
        {-1, "– 1", Vu::Cache},
        {0.5, "0,5", Vu::Cache},
        {0.05, "0,05", Vu::Cache},
        {0.1 + 0.2, "0,3", Vu::Cache},
        {1.0 / 3, "0,333 333 3", Vu::Montre},
        {2.0 / 3, "0,666 666 7", Vu::Montre},
        {1.0 / 7, "0,142 857 1", Vu::Montre},
        {std::numbers::pi, "3,141 592 7", Vu::Montre},
        {12.5, "12,5", Vu::Cache},
        {100, "100", Vu::Cache},
        {1000, "1 000", Vu::Cache},
        {1234.5, "1 234,5", Vu::Cache},
        {123456.789, "123 456,79", Vu::Montre},
        {1234567.89, "1 234 567,9", Vu::Montre},
        {12345678.9, "12 345 679", Vu::Montre},
        {99999999.4, "99 999 999", Vu::Montre},
        {99999999.5, "Affichage ??", Vu::Garde},
        {1234567890, "Affichage ??", Vu::Garde},
        {9999999999.5, "Affichage ??", Vu::Garde},
        {1e10, "Affichage ??", Vu::Garde},
        {9.999999995, "10", Vu::Montre},
        {99.9999999, "100", Vu::Montre},
        {9999999.95, "10 000 000", Vu::Montre},
        {0.999999995, "1", Vu::Montre},
        {1.0000000049, "1", Vu::Montre},
        {0.000123, "0,000 123", Vu::Cache},
        {-0.000123, "– 0,000 123", Vu::Cache},
        {0.000015, "0,000 015", Vu::Cache},
        {0.0000123456789, "0,000 012 3", Vu::Montre},
        {1e-7, "0,000 000 1", Vu::Cache},
        {2.5e-7, "0,000 000 3", Vu::Montre},
        {5e-8, "0,000 000 1", Vu::Montre},
        {4.99e-8, "0", Vu::Garde},
        {1e-10, "0", Vu::Garde},
        // Values whose 15-digit text is the next power of ten are written at that power.
        {0.9999999999999999, "1", Vu::Cache},  // tan 45°
        {0.3 / 3, "0,1", Vu::Cache},
        {9.999999999999998, "10", Vu::Cache},
        {-9.999999999999998, "– 10", Vu::Cache},
        // Around the positional form and the E-notation of the runtime text.
        {0.0001, "0,000 1", Vu::Cache},
        {0.00001, "0,000 01", Vu::Cache},
        {0.00009999999, "0,000 1", Vu::Montre},
        {10000000, "10 000 000", Vu::Cache},
        {12345678, "12 345 678", Vu::Cache},
        {1000000, "1 000 000", Vu::Cache},
        {100000.5, "100 000,5", Vu::Cache},
        {0.12345678, "0,123 456 8", Vu::Montre},
        {-1234.5, "– 1 234,5", Vu::Cache},
        {-99999999.5, "Affichage ??", Vu::Garde},
        // Its 15-digit text is 99999999.5, which rounds to nine integer digits.
        {99999999.49999999, "Affichage ??", Vu::Garde},
        {99999999.49, "99 999 999", Vu::Montre},
        {-4.99e-8, "0", Vu::Garde},
        {-0.0, "0", Vu::Garde},
        {Infini, "Affichage ??", Vu::Garde},
        {-Infini, "Affichage ??", Vu::Garde},
        {std::numeric_limits<double>::quiet_NaN(), "Affichage ??", Vu::Garde},
    }));

// Over many values: the text reads back as the value rounded to eight digits, has no blank or
// comma at its ends, and shows the sign exactly when it does not read back as the 15 digits.
TEST(EcritDoubleChaineBalayage, LectureEnRetourEtSigne) {
  test::AvecCalculatrice a;
  a.Mode(false);
  // The seed is fixed, so a failing value comes up again on the next run.
  std::mt19937_64 alea(20261231);
  // The exponent is drawn and not the value, which spreads the values over all the decades from
  // about 5e-8 to 1e8 instead of crowding them near the top.
  std::uniform_real_distribution<double> puissance(-7.3, 8.0);
  for (int i = 0; i < 20000; ++i) {
    double v = std::pow(10.0, puissance(alea));
    if (i % 2) v = -v;
    if (std::fabs(v) >= 99999999.5 || std::fabs(v) < 5e-8) continue;
    SCOPED_TRACE(test::Double17(v));
    const Texte t = NoteEcriture(a.c, EcritDoubleChaine(v));
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.front(), u' ');
    EXPECT_NE(t.back(), u' ');
    EXPECT_NE(t.back(), u',');
    const double lu = LitValeur(t);
    // The comparison is made with the 15-digit text and not with v itself: 0.1 + 0.2 is written
    // 0,3 and counts as exact, though the double is not 0.3.
    const double quinze = LitValeur(LTrim(TextFromNumber(v)));
    // Counts the places taken before the comma: 1234.5 gives 1234 and so 4, and a value below 1
    // takes one for its zero.
    const int entiers =
        std::fabs(quinze) < 1
            ? 1
            : static_cast<int>(LTrim(TextFromNumber(std::trunc(std::fabs(quinze)))).size());
    // Half a unit of the last place written: with 4 integer digits there are 4 decimals left, so
    // the text may be off by 0.00005.
    const double demiUnite = 0.5 * std::pow(10.0, entiers - 8);
    // The small margin absorbs floating-point error when a value lies right at the middle, as
    // 2.5e-7 does.
    EXPECT_LE(std::fabs(lu - quinze), demiUnite * (1 + 1e-9));
    // Exact equality is meant here: both numbers are read by LitValeur, so they differ only if
    // digits were lost in the writing.
    EXPECT_EQ(a.c.Label1[2].Visible, lu != quinze);
  }
}

}  // namespace
}  // namespace tabrelle
