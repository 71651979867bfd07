// The value of an operand text, computed aside from the calculator's state.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/eval/calculette.h"

namespace tabrelle::test {
namespace {

const double Pi = 4 * std::atan(1.0);

struct Operande {
  const char* nom;
  std::u16string texte;
  double valeur;
};

void PrintTo(const Operande& o, std::ostream* os) {
  *os << o.nom << " [" << Utf8(o.texte) << "]";
}

class ValeurOperandeTest : public ::testing::TestWithParam<Operande> {
 protected:
  ValeurOperandeTest() {
    // The answer and memory the present calculation started from.
    calc.c.Depart.Reponse = 8;
    calc.c.Depart.Memoire = 3;
    // The running answer and memory differ from the starting ones, so a text read against the
    // wrong pair would give 100 for A or r instead of 8 and 3.
    calc.c.Reponse = 100;
    calc.c.Memoire = 100;
  }
  Calculette calc;
};

TEST_P(ValeurOperandeTest, EvaluatesAsIfEqualFollowed) {
  // Rows such as 2p and c60 go through floating-point functions, so the value is compared within
  // 1e-12 instead of exactly.
  EXPECT_NEAR(calc.c.ValeurOperande(GetParam().texte), GetParam().valeur, 1e-12);
}

// The rows fix the reading of a text without a closing key: 2+3×4 gives 14, so the product binds
// first, (1+2 gives 3 with its parenthesis left open, 2X3 is 2 times 10 to the 3, and an empty
// text gives 0.
INSTANTIATE_TEST_SUITE_P(
    Textes, ValeurOperandeTest,
    ::testing::Values(Operande{"nombre", u"5", 5}, Operande{"zero_en_tete", u"05", 5},
                      Operande{"decimal", u"2,5", 2.5}, Operande{"exposant", u"2X3", 2000},
                      Operande{"exposant_negatif", u"4X-2", 0.04}, Operande{"pi", u"2p", 2 * Pi},
                      Operande{"reponse", u"A", 8}, Operande{"memoire", u"r", 3},
                      Operande{"cosinus", u"c60", 0.5}, Operande{"carre", u"3²", 9},
                      Operande{"calcul", u"2+3×4", 14}, Operande{"parenthese_ouverte", u"(1+2", 3},
                      Operande{"memoire_ajoutee", u"5n", 5}, Operande{"vide", u"", 0}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ValeurOperande, LeavesTheCalculatorAsItWas) {
  Calculette calc;
  // One calculation is finished and a second is left under way after ×, so the fields compared
  // below are not all in their initial state.
  calc.Touches(u"2+3=m+4×");
  // This is a copy, because it must hold the state before the call, while apres below is a
  // reference to the calculator itself.
  const Calculatrice avant = calc.c;

  EXPECT_EQ(calc.c.ValeurOperande(u"9m(2"), 2);

  const Calculatrice& apres = calc.c;
  EXPECT_EQ(apres.Sequence, avant.Sequence);
  EXPECT_EQ(apres.Valeur, avant.Valeur);
  EXPECT_EQ(apres.Memoire, avant.Memoire);
  EXPECT_EQ(apres.MemoireDecimale, avant.MemoireDecimale);
  EXPECT_EQ(apres.Reponse, avant.Reponse);
  EXPECT_EQ(apres.Depart, avant.Depart);
  EXPECT_EQ(apres.ChaineDecimale, avant.ChaineDecimale);
  EXPECT_EQ(apres.ChaineMantisse, avant.ChaineMantisse);
  EXPECT_EQ(apres.ChaineExposant, avant.ChaineExposant);
  EXPECT_EQ(apres.SaisieNombre, avant.SaisieNombre);
  EXPECT_EQ(apres.SaisieEnCours, avant.SaisieEnCours);
  EXPECT_EQ(apres.Erreur, avant.Erreur);
  EXPECT_EQ(apres.Niveau, avant.Niveau);
  EXPECT_EQ(apres.SommeNiveau, avant.SommeNiveau);
  EXPECT_EQ(apres.ProduitNiveau, avant.ProduitNiveau);
  EXPECT_EQ(apres.OperateurNiveau, avant.OperateurNiveau);
  EXPECT_EQ(apres.LblEcran, avant.LblEcran);
  EXPECT_EQ(apres.Label1, avant.Label1);
  EXPECT_EQ(apres.Picture1, avant.Picture1);
}

// An operand that fails does not lock the calculator it was computed for.
TEST(ValeurOperande, KeepsAnErrorToItself) {
  Calculette calc;
  calc.Touches(u"7");
  // A failed operand gives 0, the same value as an empty text, so the result alone does not tell a
  // caller that the computation failed.
  EXPECT_EQ(calc.c.ValeurOperande(u"5/0"), 0);
  EXPECT_FALSE(calc.c.Erreur);
  EXPECT_EQ(Utf8(calc.c.Sequence), "7");
}

}  // namespace
}  // namespace tabrelle::test
