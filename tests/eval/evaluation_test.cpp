// The frame of the evaluation: priorities, levels, colours, "Division ??", the operand tokens.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/eval/calculette.h"

namespace tabrelle::test {
namespace {

// Feeds sequences of operators, parentheses, operands and long numbers to the calculator and
// checks the state they leave. A table row goes through one parameterised body: a new Calculette
// replays it with Joue, then Verifie compares the outcome with the row. The single tests after the
// tables call Evalue or Touches themselves, to read what a row does not state: the operator and
// sum kept per level, the entry flags, the text of the number being typed. Evalue scans its
// sequence again from the start, so one calculator can serve several evaluations in a row.
const double Pi = 4 * std::atan(1.0);

// Adds no state of its own; it is the name that ties the tables below to their common body.
class EvaluationTest : public ::testing::TestWithParam<Cas> {};

// The calculator is built inside the body, so a level, memory or error left by one row cannot
// reach the next.
TEST_P(EvaluationTest, LeavesValueAnswerColourAndLevel) {
  Calculette calc;
  Joue(calc, GetParam());
  Verifie(calc.c, GetParam());
}

// S rows hand over the sequence as the calculator stores it, with "/" for a division; K rows press
// keys, so "÷" is written there and the calculator turns it into "/". A sequence that the keys
// would refuse or rewrite has to be an S row.
constexpr auto S = Par::Sequence;
constexpr auto K = Par::Touches;

// The four worked examples, token by token, then "=".
INSTANTIATE_TEST_SUITE_P(
    ExemplesDetailles, EvaluationTest,
    ::testing::Values(Cas{"deux", S, u"2", 2, 0, Bleu}, Cas{"deux_plus", S, u"2+", 2, 0, Bleu},
                      Cas{"trois", S, u"2+3", 3, 0, Bleu},
                      Cas{"fois_apres_plus", S, u"2+3×", 3, 0, RougeSombre},
                      Cas{"quatre", S, u"2+3×4", 4, 0, Bleu},
                      Cas{"priorites", K, u"2+3×4=", 14, 14, BleuSombre},
                      Cas{"terme_replie", S, u"2×3+", 6, 0, Bleu},
                      Cas{"nouveau_terme", S, u"2×3+4×", 4, 0, RougeSombre},
                      Cas{"deux_termes", K, u"2×3+4×5=", 26, 26, BleuSombre},
                      Cas{"quotient_apres_moins", S, u"10–4/", -4, 0, RougeSombre},
                      Cas{"quotient_suite", S, u"10–4/2/", -2, 0, RougeSombre},
                      Cas{"signe_du_terme", K, u"10–4÷2÷2=", 9, 9, BleuSombre},
                      Cas{"parenthese_ouverte", S, u"2×(3+4", 4, 0, RougeSombre, nullptr, 1},
                      Cas{"parenthese_fermee", S, u"2×(3+4)", 7, 0, Bleu},
                      Cas{"parenthese", K, u"2×(3+4)=", 14, 14, BleuSombre}),
    [](const auto& info) { return std::string(info.param.nom); });

// A "+" after a product folds the term and shows it alone: 2+3×4+ leaves 12, not 14, and the
// waiting 2 comes back at the end, as 2+3×4+1= gives 15. A first "–" negates, so –5+2= is -3. 2+2×
// stays Bleu where 2+3× is RougeSombre; the two differ only in that the factor equals the first
// term. In 2×(3+(1= the two open levels fold from the inside: 3+1 is 4, then 2×4 is 8.
INSTANTIATE_TEST_SUITE_P(
    Operateurs, EvaluationTest,
    ::testing::Values(Cas{"nombre_seul", S, u"5", 5, 0, Bleu},
                      Cas{"plus_final", S, u"5+", 5, 0, Bleu},
                      Cas{"moins_sans_operateur", S, u"5–", 5, 0, RougeSombre},
                      Cas{"moins_apres_somme", S, u"2+5–", 7, 0, Bleu},
                      Cas{"moins_seul", K, u"–", 0, 0, RougeSombre},
                      Cas{"negation", K, u"–5+2=", -3, -3, BleuSombre},
                      Cas{"negation_debut", K, u"–4+10=", 6, 6, BleuSombre},
                      Cas{"ouvrante_seule", K, u"(", 0, 0, RougeSombre, nullptr, 1},
                      Cas{"divisions", K, u"8÷2÷2=", 2, 2, BleuSombre},
                      Cas{"terme_avant_plus", S, u"2+3×4+", 12, 0, RougeSombre},
                      Cas{"terme_puis_somme", K, u"2+3×4+1=", 15, 15, BleuSombre},
                      Cas{"somme_dans_parenthese", S, u"(1+2", 2, 0, RougeSombre, nullptr, 1},
                      Cas{"parenthese_close", K, u"(1+2)=", 3, 3, BleuSombre},
                      // The colour of × and ÷ looks for a "+" or a "–" after the first position.
                      Cas{"produit_seul", S, u"5×", 5, 0, Bleu},
                      Cas{"produit_apres_negation", S, u"–5×", -5, 0, Bleu},
                      Cas{"produit_apres_soustraction", S, u"2–5×", -5, 0, RougeSombre},
                      Cas{"plus_ailleurs", S, u"(2+1)×5×", 15, 0, RougeSombre},
                      Cas{"produit_egal_somme", S, u"2+2×", 2, 0, Bleu},
                      Cas{"zero_en_tete", K, u"05×2=", 10, 10, BleuSombre, nullptr, 0, 0, 0,
                          u"05×2="},
                      // "=" closes every level still open.
                      Cas{"egal_ferme_les_niveaux", S, u"2×(3+(1", 1, 0, RougeSombre, nullptr, 2},
                      Cas{"egal_ferme_tout", S, u"2×(3+(1=", 8, 8, BleuSombre}),
    [](const auto& info) { return std::string(info.param.nom); });

// The fault appears when the token after the divisor folds the quotient, whichever token it is,
// and the value drops to 0. In (5/0) the fold fails before the level is closed, which is why that
// row expects level 1.
INSTANTIATE_TEST_SUITE_P(
    Division, EvaluationTest,
    ::testing::Values(Cas{"egal", K, u"5÷0=", 0, 0, BleuSombre, u"Division ??"},
                      Cas{"plus", S, u"5/0+", 0, 0, Bleu, u"Division ??"},
                      Cas{"fois", S, u"5/0×", 0, 0, Bleu, u"Division ??"},
                      Cas{"parenthese", S, u"(5/0)", 0, 0, RougeSombre, u"Division ??", 1},
                      Cas{"terme_negatif", K, u"1–2÷0=", 0, 0, BleuSombre, u"Division ??"}),
    [](const auto& info) { return std::string(info.param.nom); });

// X brings a power of ten: 2,5X3 is 2500 and 4X-2 is 0.04. A number before π multiplies it, so
// 0,5p is half of π. A square takes the operand just before it, not the running sum: 2+3² shows 9
// and gives 11 only at "=".
INSTANTIATE_TEST_SUITE_P(
    Operandes, EvaluationTest,
    ::testing::Values(Cas{"virgule", K, u"1,5", 1.5, 0, Bleu},
                      Cas{"exposant", S, u"2,5X3=", 2500, 2500, BleuSombre},
                      Cas{"exposant_negatif", S, u"4X-2=", 0.04, 0.04, BleuSombre},
                      Cas{"exposant_moins_deux", S, u"3X-2=", 0.03, 0.03, BleuSombre},
                      Cas{"exposant_puis_operateur", S, u"2,5X3+", 2500, 0, Bleu},
                      Cas{"exposant_en_parenthese", S, u"(2X2)", 200, 0, Bleu},
                      Cas{"pi", S, u"p", Pi, 0, Bleu},
                      Cas{"deux_pi", K, u"2p=", 2 * Pi, 2 * Pi, BleuSombre},
                      Cas{"pi_facteur_virgule", S, u"0,5p", Pi / 2, 0, Bleu},
                      Cas{"carre", K, u"3²=", 9, 9, BleuSombre},
                      Cas{"cube", K, u"2³=", 8, 8, BleuSombre},
                      Cas{"carre_parenthese", K, u"(1+2)²=", 9, 9, BleuSombre},
                      Cas{"carre_seul", S, u"3²", 9, 0, Bleu},
                      Cas{"carre_partiel", S, u"2+3²", 9, 0, RougeSombre},
                      Cas{"carre_avant_somme", K, u"2+3²=", 11, 11, BleuSombre},
                      Cas{"carre_puis_chiffre", S, u"3²×2", 2, 0, Bleu},
                      Cas{"cube_de_pi", S, u"p³=", Pi* Pi* Pi, Pi* Pi* Pi, BleuSombre},
                      Cas{"blanc_ignore", S, u"2 +3=", 5, 5, BleuSombre}),
    [](const auto& info) { return std::string(info.param.nom); });

// Every digit counts, however the number grows.
INSTANTIATE_TEST_SUITE_P(
    Nombres, EvaluationTest,
    ::testing::Values(Cas{"zero_apres_virgule", K, u"12,305", 12.305, 0, Bleu},
                      Cas{"zeros_en_tete", K, u"0,00000012", 1.2e-7, 0, Bleu},
                      Cas{"zeros_finals", K, u"7,500=", 7.5, 7.5, BleuSombre},
                      Cas{"entier_puis_virgule", K, u"40,", 40, 0, Bleu},
                      Cas{"deux_virgules", S, u"1,,5", 1, 0, Bleu},
                      Cas{"argument_negatif", S, u"c-0,05", -0.05, 0, Bleu},
                      Cas{"exposant_long", S, u"2X-0012", -12, 0, Bleu},
                      Cas{"fraction_longue", K, u"1,23456789012345678901234567890",
                          1.23456789012345678901234567890, 0, Bleu},
                      Cas{"fraction_longue_puis_somme", K, u"0,1111111111111111111111+1=",
                          0.1111111111111111111111 + 1, 0.1111111111111111111111 + 1, BleuSombre},
                      Cas{"fraction_puis_exposant", S, u"1,2500000000000000000001X2=", 125, 125,
                          BleuSombre}),
    [](const auto& info) { return std::string(info.param.nom); });

// Sequences the keys never build; the levels must hold.
INSTANTIATE_TEST_SUITE_P(
    Niveaux, EvaluationTest,
    ::testing::Values(
        Cas{"quinze_ouvertes", S, u"(((((((((((((((1", 1, 0, RougeSombre, nullptr, 15},
        Cas{"quinze_puis_egal", S, u"(((((((((((((((1=", 1, 1, BleuSombre},
        Cas{"seizieme_ouvrante", S, u"((((((((((((((((1", 0, 0, RougeSombre, u"Parenthèse ??", 15},
        Cas{"fermante_niveau_zero", S, u"5)", 5, 0, Bleu, u"Parenthèse ??"},
        Cas{"fermante_en_trop", S, u"(2))+3=", 2, 0, Bleu, u"Parenthèse ??"},
        Cas{"fermante_apres_egal", S, u"2=m)", 2, 2, BleuSombre, u"Parenthèse ??", 0, 2}),
    [](const auto& info) { return std::string(info.param.nom); });

// The empty sequence is a case apart: value, level and caption go back to zero, but the colour of
// the last evaluation stays.
TEST(EvaluationSequenceVide, OnlyResetsAndLeavesTheColours) {
  Calculette calc;
  // Leaves RougeSombre on the panel, so that an unchanged colour can be told from one that was set
  // again.
  calc.Touches(u"2+3×");
  ASSERT_EQ(calc.c.LblEcran[0].ForeColor, RougeSombre);
  // Shown by hand, so that finding it hidden afterwards is the work of Evalue.
  calc.c.Label1[2].Visible = true;
  calc.Evalue(u"");
  EXPECT_EQ(calc.c.LblEcran[0].ForeColor, RougeSombre);
  EXPECT_FALSE(calc.c.Label1[2].Visible);
  EXPECT_EQ(calc.c.Valeur, 0);
  EXPECT_EQ(calc.c.Niveau, 0);
  EXPECT_EQ(Utf8(calc.c.LblEcran[0].Caption), "0");
}

TEST(EvaluationDivision, KeepsTheWaitingOperatorAndLocksTheKeys) {
  Calculette calc;
  // The "+" has to fold 5/0 before it can take its own place, and the fold fails.
  calc.Touches(u"5÷0+");
  ASSERT_TRUE(calc.c.Erreur);
  EXPECT_EQ(calc.c.OperateurNiveau[0], '/') << "the new operator is not recorded";
  EXPECT_FALSE(calc.c.SaisieEnCours) << "the panel shows the message";
  // With Erreur set the digit is refused, so the sequence stays as it was.
  calc.Touches(u"7");
  EXPECT_EQ(Utf8(calc.c.Sequence), "5/0+");
  // Removing the "+" also removes the error: in 5/0 the 0 is still a divisor being typed and
  // nothing has divided by it yet.
  calc.Touches(u"←");
  EXPECT_EQ(Utf8(calc.c.Sequence), "5/0");
  EXPECT_FALSE(calc.c.Erreur);
  EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "0");
}

// Nothing after the failing token writes over its message.
TEST(EvaluationDivision, EndsTheScanAtTheFirstError) {
  Calculette calc;
  // Evalue is called directly because the locked keys would refuse 3 and ×; this way they stand in
  // the sequence and the scan itself has to stop at the "+".
  calc.Evalue(u"5/0+3×");
  EXPECT_TRUE(calc.c.Erreur);
  EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "Division ??");
  EXPECT_EQ(calc.c.Valeur, 0);
  EXPECT_EQ(calc.c.OperateurNiveau[0], '/');

  // RM, –, 9, ÷, ÷ with an empty memory: the prefix's 1/r fails at its "–".
  Calculette constante;
  // The second ÷ turns r–9 into a constant divisor. The sequence becomes the three characters "K/
  // " and then 1/r–9×, scanned from the 1; r is 0 here, so the "–" folds 1/0.
  constante.Touches(u"r–9÷÷");
  EXPECT_EQ(Utf8(constante.c.Sequence), "K/ 1/r–9×");
  EXPECT_TRUE(constante.c.Erreur);
  EXPECT_EQ(Utf8(constante.c.ChaineDecimale), "Division ??");
  // The label is read as well as the string, since a message kept in the field could still be
  // overwritten on the panel.
  EXPECT_EQ(Utf8(constante.c.LblEcran[0].Caption), "Division ??");
}

TEST(EvaluationSaisie, KeepsTheTypedTextAndTheEntryFlags) {
  Calculette calc;
  calc.Evalue(u"1,5");
  // The comma of the sequence is kept as a point in the typed text.
  EXPECT_EQ(Utf8(calc.c.SaisieNombre), "1.5");
  EXPECT_TRUE(calc.c.SaisieEnCours);

  // X puts the mantissa aside and waits; SaisieExposant stays false until a sign or a digit of the
  // exponent arrives.
  calc.Evalue(u"2,5X");
  EXPECT_TRUE(calc.c.ExposantAttendu);
  EXPECT_FALSE(calc.c.SaisieExposant);
  EXPECT_EQ(calc.c.MantisseSaisie, 2.5);

  calc.Evalue(u"2,5X-");
  EXPECT_TRUE(calc.c.ExposantAttendu) << "a lone sign does not end the wait";
  EXPECT_TRUE(calc.c.SaisieExposant);
  EXPECT_EQ(Utf8(calc.c.SaisieNombre), "-");

  // The first digit ends the wait. Valeur now holds the exponent 3 and the mantissa 2.5 stays
  // beside it; they are joined by the next operator, as 2,5X3+ gives 2500 in the table above.
  calc.Evalue(u"2,5X3");
  EXPECT_FALSE(calc.c.ExposantAttendu);
  EXPECT_TRUE(calc.c.SaisieExposant);
  EXPECT_FALSE(calc.c.SaisieEnCours);
  EXPECT_EQ(calc.c.Valeur, 3) << "the exponent, not yet applied";
  EXPECT_EQ(calc.c.MantisseSaisie, 2.5);

  calc.Evalue(u"4X-2");
  EXPECT_EQ(calc.c.Valeur, -2);
  EXPECT_EQ(calc.c.MantisseSaisie, 4);

  // π counts as an entry in progress, with its decimal text in SaisieNombre as if typed; the
  // expected text leaves out the first character of TextFromNumber.
  calc.Evalue(u"p");
  EXPECT_EQ(calc.c.SaisieNombre, TextFromNumber(Pi).substr(1));
  EXPECT_TRUE(calc.c.SaisieEnCours);

  // The operator ends the entry: text and flag are both cleared.
  calc.Evalue(u"2+");
  EXPECT_TRUE(calc.c.SaisieNombre.empty());
  EXPECT_FALSE(calc.c.SaisieEnCours);
}

// The digit that takes a number out of the scientific range locks the keypad, as the scan
// ends there.
TEST(EvaluationSaisie, EndsAtTheDigitThatLeavesTheScientificRange) {
  Calculette calc;
  // A hundred sevens make 7.77e99, still within the range; the next one makes 7.77e100 and stops
  // the scan, hence a text of 101 characters out of the 400.
  calc.Evalue(std::u16string(400, u'7'));
  EXPECT_TRUE(calc.c.Erreur);
  EXPECT_EQ(Utf8(calc.c.ChaineMantisse), "Affichage ??");
  EXPECT_EQ(calc.c.SaisieNombre.size(), 101u);
  EXPECT_GT(calc.c.Valeur, 9.99999995e99);
}

// Digits after Ans (a sequence the keys never build) go on the text of the answer: 6.4E-18
// becomes 6.4E-182, too small for scientific writing.
TEST(EvaluationSaisie, ReadsDigitsAfterAComputedTextWithIt) {
  Calculette calc;
  // Set directly, as the answer from which the next evaluation starts.
  calc.c.Depart.Reponse = 6.4e-18;
  calc.Evalue(u"A23");
  // The 2 already raises the error, so the 3 is not read; otherwise the exponent would be -1823.
  EXPECT_EQ(calc.c.Valeur, 6.4e-182);
  EXPECT_TRUE(calc.c.Erreur);
}

TEST(EvaluationSaisie, StartsAConstantSequenceAtItsFourthCharacter) {
  Calculette calc;
  // The mode and its constant are set by hand because Evalue does not go through the keys that
  // would set them.
  calc.c.ModeConstant = true;
  calc.c.Constante = 5;
  // Scanning starts at the blank, which is skipped, and then reads 5. Were the 9 read too, the
  // value would be 95.
  calc.Evalue(u"K×9 5×");  // the third character is never read
  EXPECT_EQ(calc.c.Valeur, 5);
  calc.Evalue(u"K×9 5×3=");
  EXPECT_EQ(calc.c.Valeur, 15);
  EXPECT_EQ(calc.c.LblEcran[0].ForeColor, BleuSombre);
}

TEST(EvaluationSaisie, RestartsFromScratchAtEveryEvaluation) {
  Calculette calc;
  // Leaves traces at level 1: an open parenthesis, a product begun with 2 and a cosine waiting at
  // the fourth character.
  calc.Evalue(u"(2×c");
  ASSERT_EQ(calc.c.EnAttente[1][fonction::Cosinus].Position, 4);
  // This sequence stays at level 0, so the traces at level 1 go away only if the evaluation resets
  // the deeper levels too.
  calc.Evalue(u"3");
  EXPECT_EQ(calc.c.Niveau, 0);
  EXPECT_EQ(calc.c.EnAttente[1][fonction::Cosinus].Position, 0);
  EXPECT_EQ(calc.c.OperateurNiveau[1], '\0');
  // The neutral product is 1, not 0, since the first factor of a level is multiplied into it.
  EXPECT_EQ(calc.c.ProduitNiveau[1], 1);
  EXPECT_EQ(calc.c.SommeNiveau[0], 0);
}

}  // namespace
}  // namespace tabrelle::test
