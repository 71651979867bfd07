// The memory and the answer across repeated evaluations, a calculation continued after "=",
// and the constant calculation.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/eval/calculette.h"

namespace tabrelle::test {
namespace {

// Computed as a full double, because rows with p compare values far more closely than the panel's
// rounded 3,141 592 7 would allow.
const double Pi = 4 * std::atan(1.0);

class MemoireReponseTest : public ::testing::TestWithParam<Cas> {};

// Each row runs on a fresh calculator, so its memory and answer come from its own keys alone.
// Fields a row leaves out still count: the default memoire of 0 and the null erreur assert an
// empty memory and no error. Only a null sequence goes unchecked.
TEST_P(MemoireReponseTest, AppliesEachTokenOnce) {
  Calculette calc;
  Joue(calc, GetParam());
  Verifie(calc.c, GetParam());
}

constexpr auto K = Par::Touches;
// The colour of rows whose last evaluation follows an answer, including reponse_ac, where AC puts
// the value back to 0 but the answer is still 5. A term in progress, as in 2×3=m+4×, expects dark
// red instead.
constexpr auto M = BleuSombre;

// '#' is AC; a refused RM ('r' after "=", "n" or a value) only evaluates the sequence again.
INSTANTIATE_TEST_SUITE_P(
    Memoire, MemoireReponseTest,
    ::testing::Values(Cas{"mplus_puis_calcul", K, u"5n+1=", 6, 6, M, nullptr, 0, 5},
                      Cas{"mplus_reevalue", K, u"5nr", 5, 0, Bleu, nullptr, 0, 5},
                      Cas{"mplus_sur_memoire", K, u"2m#5n", 5, 0, Bleu, nullptr, 0, 7},
                      Cas{"mplus_sur_memoire_reevalue", K, u"2m#5nrr", 5, 0, Bleu, nullptr, 0, 7},
                      Cas{"min", K, u"7m", 7, 0, Bleu, nullptr, 0, 7},
                      Cas{"min_zero", K, u"0m", 0, 0, Bleu},
                      Cas{"min_puis_ac", K, u"5m#", 0, 0, Bleu, nullptr, 0, 5},
                      Cas{"min_ac_rappel", K, u"5m#r", 5, 0, Bleu, nullptr, 0, 5},
                      Cas{"min_corrige", K, u"5m←", 5, 0, Bleu},
                      Cas{"min_apres_reponse", K, u"2+3=×2=m", 10, 10, M, nullptr, 0, 10, 0,
                          u"A×2=m"},
                      Cas{"rappel_dans_calcul", K, u"4m#3×r=", 12, 12, M, nullptr, 0, 4}),
    [](const auto& info) { return std::string(info.param.nom); });

// An operator typed after "=" replaces the sequence with A and that operator, so 2+3=+4= becomes
// A+4=, that is 5+4 = 9. Evaluating it again for a refused r must still read 5 for A; reading the
// new answer would give 13, and rrr would climb to 21.
INSTANTIATE_TEST_SUITE_P(
    Reponse, MemoireReponseTest,
    ::testing::Values(Cas{"depuis_reponse", K, u"2+3=+4=", 9, 9, M, nullptr, 0, 0, 0, u"A+4="},
                      Cas{"rappel_refuse", K, u"2+3=+4=r", 9, 9, M, nullptr, 0, 0, 0, u"A+4="},
                      Cas{"rappels_refuses", K, u"2+3=+4=rrr", 9, 9, M},
                      Cas{"double_reponse", K, u"5=×2=", 10, 10, M, nullptr, 0, 0, 0, u"A×2="},
                      Cas{"reponse_ac", K, u"2+3=#", 0, 5, M}),
    [](const auto& info) { return std::string(info.param.nom); });

// After "=" the level holds only the result: the calculation goes on from it.
INSTANTIATE_TEST_SUITE_P(
    ApresEgal, MemoireReponseTest,
    ::testing::Values(Cas{"somme", K, u"2+3=m+4=", 9, 9, M, nullptr, 0, 5, 0, u"2+3=m+4="},
                      Cas{"produit", K, u"2×3=m×4=", 24, 24, M, nullptr, 0, 6, 0, u"2×3=m×4="},
                      Cas{"mplus_puis_somme", K, u"2+3=n+1=", 6, 6, M, nullptr, 0, 5},
                      Cas{"soustraction", K, u"2+3=m–1=", 4, 4, M, nullptr, 0, 5},
                      Cas{"terme_en_cours", K, u"2×3=m+4×", 4, 6, RougeSombre, nullptr, 0, 6}),
    [](const auto& info) { return std::string(info.param.nom); });

// A doubled operator rewrites the operand behind a K prefix. Division becomes a product with the
// reciprocal, so in 4÷÷10= the constant 4 is the divisor: 1/4×10 = 2.5. A digit after "=" replaces
// only the second operand, which takes 5××3=4= from 15 to 20. After a sum the second operator is
// refused, and 5+3×× stays 5+3×.
INSTANTIATE_TEST_SUITE_P(
    Constante, MemoireReponseTest,
    ::testing::Values(
        Cas{"multiplication", K, u"5××3=", 15, 15, M, nullptr, 0, 0, 0, u"K×  5×3="},
        Cas{"multiplication_suite", K, u"5××3=4=", 20, 20, M, nullptr, 0, 0, 0, u"K×  5×4="},
        Cas{"division", K, u"4÷÷10=", 2.5, 2.5, M, nullptr, 0, 0, 0, u"K/ 1/4×10="},
        Cas{"division_suite", K, u"4÷÷10=2=", 0.5, 0.5, M, nullptr, 0, 0, 0, u"K/ 1/4×2="},
        Cas{"division_prefixe", K, u"4÷÷", 0.25, 0, Bleu, nullptr, 0, 0, 0, u"K/ 1/4×"},
        Cas{"addition", K, u"5++3=", 8, 8, M, nullptr, 0, 0, 0, u"K+  5+3="},
        Cas{"soustraction_dans_operande", K, u"5–3××2=", 10, 10, M, nullptr, 0, 0, 0,
            u"K×  5–3×2="},
        Cas{"correction", K, u"5××3←4=", 20, 20, M},
        Cas{"depuis_reponse", K, u"5+3=××2=", 16, 16, M, nullptr, 0, 0, 0, u"K×  A×2="},
        Cas{"depuis_reponse_suite", K, u"5+3=××2=3=", 24, 24, M, nullptr, 0, 0, 0, u"K×  A×3="},
        Cas{"division_reponse", K, u"5+3=÷÷2=4=", 0.5, 0.5, M, nullptr, 0, 0, 0, u"K/ 1/A×4="},
        Cas{"pi", K, u"2p++1=", 2 * Pi + 1, 2 * Pi + 1, M, nullptr, 0, 0, 0, u"K+  2p+1="},
        Cas{"constante_nulle", K, u"0÷÷", 0, 0, Bleu, u"Division ??", 0, 0, 0, u"K/ 1/0×"},
        Cas{"refusee_apres_somme", K, u"5+3××", 3, 0, RougeSombre, nullptr, 0, 0, 0, u"5+3×"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Constante holds the operand itself, even for division: 4÷÷ keeps 4 although the panel shows
// 0,25. In 5–3×× only the 5 before the subtraction counts. In 5+3=××2=3=7 the constant remains 8
// while the answers move on to 16 and 24.
TEST(Constante, IsTheValueOfTheOperandAndStaysForTheWholeCalculation) {
  struct Ligne {
    const char* nom;
    std::u16string touches;
    double constante;
  };
  for (const Ligne& l :
       {Ligne{"nombre", u"5××", 5}, Ligne{"avant_soustraction", u"5–3××", 5},
        Ligne{"division", u"4÷÷", 4}, Ligne{"pi", u"2p++", 2 * Pi}, Ligne{"reponse", u"5+3=××", 8},
        Ligne{"reponse_apres_calculs", u"5+3=××2=3=7", 8}}) {
    SCOPED_TRACE(l.nom);
    Calculette calc;
    calc.Touches(l.touches);
    EXPECT_TRUE(calc.c.ModeConstant);
    EXPECT_DOUBLE_EQ(calc.c.Constante, l.constante);
  }
}

// The operand's own "=", Min and M+ acted once, when typed: forming the constant and the
// rounds after it do not carry them out again, and the memory keeps what they stored.
TEST(Constante, AnOperandClosedByEqualsMinOrMPlusActsOnce) {
  struct Ligne {
    const char* nom;
    std::u16string touches;
    const char16_t* affiche;  // the result panel's text
    double memoire;           // also what AC, RM then shows
    const char16_t* sequence;
  };
  // The closing "=" and Min or M+ drop out of the rewritten sequence, as does the –3 of 5=m–3××.
  // In 4m#2=n×× the memory goes from 4 to 6; a second M+ would make it 8. A lone m or n stands for
  // an operand of 0, hence the division error of m÷÷.
  for (const Ligne& l : {
           Ligne{"egal_min_addition", u"3=m++", u"3", 3, u"K+  3+"},
           Ligne{"egal_mplus_multiplication", u"2=n××", u"2", 2, u"K×  2×"},
           Ligne{"pi_egal_min", u"p=m××", u"3,141 592 7", Pi, u"K×  p×"},
           Ligne{"min_seul_division", u"m÷÷", u"Division ??", 0, u"K/ 1/0×"},
           Ligne{"mplus_seul_addition", u"n++", u"0", 0, u"K+  0+"},
           Ligne{"min_division", u"5m÷÷", u"0,2", 5, u"K/ 1/5×"},
           Ligne{"mplus_sur_memoire", u"4m#2=n××", u"2", 6, u"K×  2×"},
           Ligne{"egal_min_puis_soustraction", u"5=m–3××", u"5", 5, u"K×  5×"},
           Ligne{"egal_mplus_division", u"2=n÷÷", u"0,5", 2, u"K/ 1/2×"},
       }) {
    SCOPED_TRACE(l.nom);
    Calculette calc;
    calc.Touches(l.touches);
    EXPECT_TRUE(calc.c.ModeConstant);
    EXPECT_EQ(Utf8(calc.c.Sequence), Utf8(l.sequence));
    EXPECT_EQ(Utf8(calc.c.ChaineDecimale), Utf8(l.affiche));
    EXPECT_DOUBLE_EQ(calc.c.Memoire, l.memoire);
    // The indicator follows the stored value, not the key: m÷÷ stores 0 and expects it off.
    EXPECT_EQ(calc.c.Label1[1].Visible, l.memoire != 0) << "the memory indicator";
    // AC empties the sequence first, so that RM shows the memory by itself and does not become the
    // second operand of the constant round.
    calc.Touches(u"#r");
    EXPECT_DOUBLE_EQ(calc.c.Valeur, l.memoire) << "AC, RM";
  }
}

// Each round gives what it gave before, and neither it nor the next changes the memory.
TEST(Constante, RoundsAfterAnOperandClosedByEqualsKeepTheMemory) {
  struct Ligne {
    const char* nom;
    std::u16string touches;
    double valeur;
    double memoire;
  };
  // In 3=m++4=5= the second round is 3+5 = 8, not 7+5, and the memory stays 3. With 2=n××3=4= an
  // M+ carried out again would push the memory past 2. The last row stops before "=", so the value
  // is the 5 being typed.
  for (const Ligne& l : {
           Ligne{"addition", u"3=m++4=", 7, 3},
           Ligne{"addition_deux_tours", u"3=m++4=5=", 8, 3},
           Ligne{"multiplication", u"2=n××3=", 6, 2},
           Ligne{"multiplication_deux_tours", u"2=n××3=4=", 8, 2},
           Ligne{"pi", u"p=m××2=", 2 * Pi, Pi},
           Ligne{"division", u"2=n÷÷8=", 4, 2},
           Ligne{"tour_en_cours", u"3=m++4=5", 5, 3},
       }) {
    SCOPED_TRACE(l.nom);
    Calculette calc;
    calc.Touches(l.touches);
    EXPECT_DOUBLE_EQ(calc.c.Valeur, l.valeur);
    EXPECT_DOUBLE_EQ(calc.c.Memoire, l.memoire);
  }
}

// The exponent must be applied before the constant is formed: 2X3 is 2000, and 2000×2 gives 4000.
// Taking only the mantissa would give 4.
TEST(Constante, TakesThePowerOfTenInScientificWriting) {
  Calculette calc;
  calc.Scientifique();
  calc.Touches(u"2X3××");
  EXPECT_TRUE(calc.c.ModeConstant);
  EXPECT_EQ(calc.c.Constante, 2000);
  calc.Touches(u"2=");
  EXPECT_EQ(calc.c.Valeur, 4000);
  EXPECT_EQ(calc.c.Reponse, 4000);
}

// Without the keys: a sequence evaluated again after every key, as the key handler does.
TEST(MemoireReponse, RepeatedEvaluationsStartFromTheSameMemoryAndAnswer) {
  Calculette calc;
  // Depart holds the memory and answer each evaluation starts from, and Evalue leaves it as set
  // here. M+ therefore gives 2+5 = 7 every time, and A still reads 10 after the first 5n+A= has
  // set Reponse to 15. The last round repeats that sequence to check it: 5+10 is 15 again, not 20.
  calc.c.Depart.Memoire = 2;
  calc.c.Depart.Reponse = 10;
  for (const char16_t* s : {u"5n", u"5n+", u"5n+A", u"5n+A=", u"5n+A="}) {
    SCOPED_TRACE(Utf8(s));
    calc.Evalue(s);
    EXPECT_EQ(calc.c.Memoire, 7);
    EXPECT_TRUE(calc.c.Label1[1].Visible);
  }
  EXPECT_EQ(calc.c.Valeur, 15);
  EXPECT_EQ(calc.c.Reponse, 15);
}

TEST(MemoireReponse, RecallShowsTheStoredTextsAsTheyAre) {
  Calculette calc;
  calc.c.Depart.Memoire = 7;
  // No formatting of 7 would produce this word, so finding it on the panel proves that recall
  // copies the stored text. SaisieNombre is expected to be "7" all the same, and the recalled
  // number counts as an entry in progress.
  calc.c.Depart.MemoireDecimale = u"sept";
  calc.c.Depart.MemoireMantisse = u"7,0";
  calc.c.Depart.MemoireExposant = u"0";
  calc.Evalue(u"r");
  EXPECT_EQ(calc.c.Valeur, 7);
  EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "sept");
  EXPECT_EQ(Utf8(calc.c.ChaineMantisse), "7,0");
  EXPECT_EQ(Utf8(calc.c.ChaineExposant), "0");
  EXPECT_EQ(Utf8(calc.c.SaisieNombre), "7");
  EXPECT_TRUE(calc.c.SaisieEnCours);
}

TEST(MemoireReponse, MinTakesTheTextsOfTheValue) {
  Calculette calc;
  calc.Evalue(u"2,5X3m");
  EXPECT_EQ(calc.c.Memoire, 2500) << "the exponent is applied first";
  // Min ends the entry, exponent included, whereas the recall tested above leaves SaisieEnCours
  // set. The three memory texts must match the displayed ones, since a later recall shows them as
  // stored.
  EXPECT_FALSE(calc.c.SaisieExposant);
  EXPECT_EQ(calc.c.MemoireDecimale, calc.c.ChaineDecimale);
  EXPECT_EQ(calc.c.MemoireMantisse, calc.c.ChaineMantisse);
  EXPECT_EQ(calc.c.MemoireExposant, calc.c.ChaineExposant);
  EXPECT_FALSE(calc.c.SaisieEnCours);
}

TEST(MemoireReponse, ScrollKeysEvaluateAgainWithoutApplyingAgain) {
  Calculette calc;
  calc.Touches(u"2+3=+4=");
  // These two keys are clicked by index, not through a caption character. Both clicks must leave
  // the starting answer at 5 for A+4= to remain 9.
  calc.c.Touche_Click(34);
  calc.c.Touche_Click(35);
  EXPECT_EQ(calc.c.Valeur, 9);
  EXPECT_EQ(calc.c.Reponse, 9);
}

}  // namespace
}  // namespace tabrelle::test
