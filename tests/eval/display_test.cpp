// What the result panel shows at the end of an evaluation.
#include <gtest/gtest.h>

#include "tests/eval/calculette.h"

namespace tabrelle::test {
namespace {

struct Affichage {
  const char* nom;
  bool scientifique;
  std::u16string touches;
  const char* ecran;               // the caption of the mode's label
  const char* exposant = nullptr;  // scientific writing: the exponent label, shown
};

void PrintTo(const Affichage& a, std::ostream* os) {
  *os << a.nom << " [" << Utf8(a.touches) << "]";
}

class AffichageTest : public ::testing::TestWithParam<Affichage> {};

TEST_P(AffichageTest, ShowsTheResult) {
  const Affichage& a = GetParam();
  Calculette calc;
  if (a.scientifique) calc.Scientifique();
  calc.Touches(a.touches);
  const Calculatrice& c = calc.c;
  if (a.scientifique) {
    EXPECT_EQ(Utf8(c.LblEcran[1].Caption), a.ecran);
    EXPECT_TRUE(c.LblEcran[1].Visible);
    if (a.exposant) {
      EXPECT_TRUE(c.LblEcran[3].Visible);
      EXPECT_EQ(Utf8(c.LblEcran[3].Caption), a.exposant);
    }
  } else {
    EXPECT_EQ(Utf8(c.LblEcran[0].Caption), a.ecran);
    EXPECT_TRUE(c.LblEcran[0].Visible);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Resultats, AffichageTest,
    ::testing::Values(Affichage{"priorites", false, u"2+3×4=", "14"},
                      Affichage{"negatif", false, u"–5+2=", "– 3"},
                      Affichage{"division_par_zero", false, u"5÷0=", "Division ??"},
                      Affichage{"division_puis_plus", false, u"5÷0+", "Division ??"},
                      Affichage{"racine", false, u"√(0–4)=", "racine ??"},
                      Affichage{"tangente", false, u"t90=", "tangente ??"},
                      Affichage{"angle", false, u"C2+", "angle ??"},
                      Affichage{"constante_division", false, u"4÷÷10=", "2,5"},
                      Affichage{"constante_reponse", false, u"5+3=××2=", "16"},
                      Affichage{"constante_pi", false, u"2p++1=", "7,283 185 3"},
                      Affichage{"rappel_refuse", false, u"2+3=+4=r", "9"},
                      Affichage{"rappel", false, u"12,5m#r", "12,5"},
                      Affichage{"apres_egal", false, u"2+3=m+4=", "9"},
                      Affichage{"constante_scientifique", true, u"2X3××2=", "4", "3"},
                      Affichage{"exposant_negatif", true, u"4X–2=", "4", "– 2"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The approximation sign belongs to the last value written; every evaluation starts without.
TEST(Affichage, ShowsTheApproximationSignForDroppedDigitsOnly) {
  Calculette calc;
  calc.Touches(u"2p++1=");
  EXPECT_TRUE(calc.c.Label1[2].Visible);
  calc.Touches(u"#2+3=");
  EXPECT_FALSE(calc.c.Label1[2].Visible);
}

// A number too large for decimal writing keeps the sign that its own first digits set.
TEST(Affichage, KeepsTheSignOfTheLastValueThatSetIt) {
  Calculette calc;
  calc.Touches(u"2p+123456789=");
  EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "Affichage ??");
  EXPECT_FALSE(calc.c.Label1[2].Visible) << "set by 12345678, kept since";

  // A function token writes "0" without touching the sign that 2π set before it.
  calc.Touches(u"#");
  calc.Evalue(u"2p+cm");
  EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "0");
  EXPECT_EQ(Utf8(calc.c.MemoireDecimale), "0");
  EXPECT_TRUE(calc.c.Label1[2].Visible);
}

// Min and M+ light the memory indicator; an evaluation without them shows it as it was.
TEST(Affichage, ShowsTheMemoryIndicatorAsTheCalculationLeavesIt) {
  Calculette calc;
  calc.Touches(u"5m");
  EXPECT_TRUE(calc.c.Label1[1].Visible);
  calc.Touches(u"←");
  EXPECT_FALSE(calc.c.Label1[1].Visible) << "the Min is no longer in the sequence";
  calc.Touches(u"m#");
  EXPECT_TRUE(calc.c.Label1[1].Visible);
  calc.Touches(u"0m");
  EXPECT_FALSE(calc.c.Label1[1].Visible);
}

}  // namespace
}  // namespace tabrelle::test
