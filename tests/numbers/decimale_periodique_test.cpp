// The decimal writing with its period; the expected texts come from Python's fractions module
// and a long division written apart from this one.
#include <gtest/gtest.h>

#include "numbers/decimale_periodique.h"

namespace tabrelle {
namespace {

// The power is computed on big integers, as 10 to the 30 does not fit in 64 bits and the fractions
// must stay exact. The exponent must not be negative, because it is cast to unsigned.
GrandEntier Puissance(int base, int e) {
  return boost::multiprecision::pow(GrandEntier(base), static_cast<unsigned>(e));
}

struct Cas {
  const char* nom;
  Rationnel valeur;
  const char* ecriture;
};

TEST(DecimalePeriodiqueTest, WritesTheDigitsAndThePeriod) {
  // At most 60 digits are written after the comma, fixed part and period together. The period of
  // 1/61 has exactly 60 digits and is given whole in parentheses, while that of 1/97 has 96, so
  // the text is cut after 60 digits and ends with an ellipsis. Likewise 1/(3 × 2^59) has 59 fixed
  // digits and a period of one, which fits, but 1/(3 × 2^60) needs 61.
  const Cas cas[] = {
      {"entier", Rationnel(5), "5"},
      {"zero", Rationnel(0), "0"},
      {"negatif_entier", Rationnel(-360), "-360"},
      {"finie", Rationnel(GrandEntier(3), GrandEntier(8)), "0,375"},
      {"periode_apres_chiffres", Rationnel(GrandEntier(19), GrandEntier(12)), "1,58(3)"},
      {"periode_seule", Rationnel(GrandEntier(1), GrandEntier(3)), "0,(3)"},
      {"periode_longue", Rationnel(GrandEntier(1), GrandEntier(7)), "0,(142857)"},
      {"negative", Rationnel(GrandEntier(-1), GrandEntier(6)), "-0,1(6)"},
      {"negative_plus_grande", Rationnel(GrandEntier(-22), GrandEntier(7)), "-3,(142857)"},
      {"periode_de_60", Rationnel(GrandEntier(1), GrandEntier(61)),
       "0,(016393442622950819672131147540983606557377049180327868852459)"},
      {"periode_de_96", Rationnel(GrandEntier(1), GrandEntier(97)),
       "0,010309278350515463917525773195876288659793814432989690721649…"},
      {"periode_de_108", Rationnel(GrandEntier(1), GrandEntier(109)),
       "0,009174311926605504587155963302752293577981651376146788990825…"},
      {"finie_en_60", Rationnel(GrandEntier(1), Puissance(2, 60)),
       "0,000000000000000000867361737988403547205962240695953369140625"},
      {"finie_en_61", Rationnel(GrandEntier(1), Puissance(2, 61)),
       "0,000000000000000000433680868994201773602981120347976684570312…"},
      {"periode_finit_au_60e", Rationnel(GrandEntier(1), 3 * Puissance(2, 59)),
       "0,00000000000000000057824115865893569813730816046396891276041(6)"},
      {"periode_finirait_au_61e", Rationnel(GrandEntier(1), 3 * Puissance(2, 60)),
       "0,000000000000000000289120579329467849068654080231984456380208…"},
      {"grand_denominateur", Rationnel(GrandEntier(1), 3 * Puissance(10, 20)),
       "0,00000000000000000000(3)"},
      {"grand_numerateur", Rationnel(Puissance(10, 30) + 1, GrandEntier(3)),
       "333333333333333333333333333333,(6)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(EcritDecimale(DecomposeDecimale(c.valeur)), c.ecriture);
  }
}

TEST(DecimalePeriodiqueTest, KeepsThePartsApart) {
  // -19/12 is -1,58(3). The sign is held in its own field, so entiere is 1 and not -1; a value
  // such as -1/6, whose integer part is 0, can then keep its minus.
  const DecimalePeriodique d = DecomposeDecimale(Rationnel(GrandEntier(-19), GrandEntier(12)));
  EXPECT_TRUE(d.negatif);
  EXPECT_EQ(d.entiere, "1");
  EXPECT_EQ(d.fixe, "58");
  EXPECT_EQ(d.periode, "3");
  // Two fixed digits and one of period are far below the limit of 60, so nothing is cut.
  EXPECT_FALSE(d.tronquee);
}

}  // namespace
}  // namespace tabrelle
