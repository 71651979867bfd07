// Key scripts in, sequence and panels out: each row presses its keys on a fresh calculator
// and checks what the last key left.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/core/banc.h"

namespace tabrelle::test {
namespace {

// What a row checks besides the sequence and the red dash, when given.
struct Plus {
  // Null means that the panel is not checked.
  const char* ecran = nullptr;  // LblEcran(0), the decimal writing
  // Optional, to tell "not checked" from "expected false": the row that corrects 5/0= asks for
  // false here, while a row that leaves it out asks for nothing.
  std::optional<bool> erreur = std::nullopt;
  std::optional<bool> modeConstant = std::nullopt;
  std::optional<double> constante = std::nullopt;
  std::optional<double> memoire = std::nullopt;
  std::optional<bool> indicateurMemoire = std::nullopt;
  std::optional<double> reponse = std::nullopt;
};

// The dash speaks for the last key alone: ×5 begins with a refused key yet expects false, because
// the accepted 5 hides the dash again. The default for plus lets a row stop after refus.
struct Cas {
  const char* nom;
  const char* touches;   // see Clavier: # is AC, ← the correction, « and » the scroll keys
  const char* sequence;  // after the last key
  bool refus;            // the red dash after the last key
  Plus plus = {};
};

// GoogleTest finds this by argument lookup and uses it in failure messages, so a failing row shows
// its keys.
void PrintTo(const Cas& cas, std::ostream* os) {
  *os << cas.nom << " [" << cas.touches << "]";
}

class Sequences : public ::testing::TestWithParam<Cas> {};

TEST_P(Sequences, LastKeyLeavesTheExpectedState) {
  const Cas& cas = GetParam();
  Banc b;
  const Calculatrice& c = b.c;
  // A character without a key fails inside Tape and ends the script there, but that assertion
  // returns from Tape alone: the checks below still run, on what the earlier keys left.
  b.Tape(cas.touches);

  EXPECT_EQ(b.Sequence(), cas.sequence);
  // The dash and Erreur are separate: after 5/0=7 the error is set and the 7 is ignored, yet no
  // dash shows.
  EXPECT_EQ(c.LblAutorise.Visible, cas.refus);
  const Plus& p = cas.plus;
  if (p.ecran) {
    EXPECT_EQ(VersUtf8(c.LblEcran[0].Caption), p.ecran);
  }
  if (p.erreur) {
    EXPECT_EQ(c.Erreur, *p.erreur);
  }
  if (p.modeConstant) {
    EXPECT_EQ(c.ModeConstant, *p.modeConstant);
  }
  if (p.constante) {
    // Compared to within a few units in the last place, since these values may come out of a
    // calculation.
    EXPECT_DOUBLE_EQ(c.Constante, *p.constante);
  }
  if (p.memoire) {
    EXPECT_DOUBLE_EQ(c.Memoire, *p.memoire);
  }
  if (p.indicateurMemoire) {
    EXPECT_EQ(c.Label1[1].Visible, *p.indicateurMemoire);
  }
  if (p.reponse) {
    EXPECT_DOUBLE_EQ(c.Reponse, *p.reponse);
  }

  // Whatever the keys, constant mode goes with the prefix, and the start of the drawing
  // stays in the sequence.
  EXPECT_EQ(c.ModeConstant, !c.Sequence.empty() && c.Sequence.front() == u'K');
  // Positions in the sequence count from 1, so this holds for an empty sequence too.
  EXPECT_GE(c.DebutAffichage, 1);
  // The focus must end on PictFocus whatever the last key was, refused or not.
  EXPECT_EQ(c.Focus, u"PictFocus");
}

// Gives each generated test its name, which GoogleTest requires to be unique within the suite and
// made of letters, digits and underscores only; the rows' nom must keep to that.
std::string Nom(const ::testing::TestParamInfo<Cas>& info) {
  return info.param.nom;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Frame, Sequences, ::testing::Values(
    Cas{"RefusedKeyShowsTheDash", "×", "", true},
    Cas{"AcceptedKeyHidesTheDash", "×5", "5", false},
    Cas{"BackScrollAtStartHidesTheDash", "×«", "", false},
    Cas{"ScrollKeyKeepsAFinishedCalculation", "5+3=«", "5+3=", false},
    Cas{"OperatorAfterEqualStartsFromAns", "5+3=×", "A×", false, {.ecran = "8"}},
    Cas{"DigitAfterEqualStartsAfresh", "5+3=7", "7", false},
    Cas{"SubtractionAfterEqualStartsAfresh", "5+3=–", "–", false},
    Cas{"SquareAfterEqualClearsThenIsRefused", "5+3=²", "", true, {.ecran = "0"}},
    Cas{"SecondEntClearsThenIsRefused", "5×3==", "", true},
    Cas{"MinAfterEqualAppends", "5+3=m", "5+3=m", false},
    Cas{"RecallAfterEqualRefused", "5+3=r", "5+3=", true},
    Cas{"CorrectionAfterEqualRemovesIt", "5+3=←", "5+3", false},
    Cas{"CalculationGoesOnAfterMin", "5×3=m+", "5×3=m+", false}),
    Nom);

// An error locks the digits, but the correction and AC still act: the correction takes the = away
// and the error with it. In 5m+3=/0+# the m stores 5, the = makes the answer 8, and a division by
// zero is then typed on that answer; # empties the sequence and leaves both 5 and 8. In (#) the
// closing is refused, since # took the open parenthesis away.
INSTANTIATE_TEST_SUITE_P(ResetAndErrorLock, Sequences, ::testing::Values(
    Cas{"DivisionByZeroLocksTheKeys", "5/0=7", "5/0=", false, {.ecran = "Division ??",
        .erreur = true}},
    Cas{"CorrectionRepairsTheError", "5/0=←", "5/0", false, {.erreur = false}},
    Cas{"ClearAfterError", "5/0=#", "", false, {.ecran = "0", .erreur = false}},
    Cas{"ClearKeepsMemoryAndAnswer", "5m+3=/0+#", "", false, {.ecran = "0", .memoire = 5,
        .indicateurMemoire = true, .reponse = 8}},
    Cas{"RecallAfterClear", "5m#r", "r", false, {.ecran = "5", .memoire = 5,
        .indicateurMemoire = true}},
    Cas{"ClearReturnsToLevelZero", "(#)", "", true},
    Cas{"ClearLeavesConstantMode", "5××3#", "", false, {.modeConstant = false,
        .constante = 0}}),
    Nom);

// An exponent takes two digits, not counting its sign or a leading zero: in 5X0512 the 0 is free,
// 5 and 1 fill the two places and the 2 is refused. A power of ten needs a mantissa other than
// zero, so 0X is refused while 0,5X and pX pass. A π, a Min or a closing parenthesis ends the
// number, and a digit right after it is refused. The operand of a constant calculation takes
// digits, but neither a comma nor a power of ten.
INSTANTIATE_TEST_SUITE_P(NumberKeys, Sequences, ::testing::Values(
    Cas{"LeadingZeroKept", "05×2", "05×2", false},
    Cas{"SecondLeadingZeroRefused", "00", "0", true},
    Cas{"ZerosAfterComma", "0,00", "0,00", false},
    Cas{"SecondCommaRefused", "5,,", "5,", true},
    Cas{"CommaInANumberWithOneRefused", "5,2,", "5,2", true},
    Cas{"CommaOnEmptyRefused", ",", "", true},
    Cas{"CommaAfterOperatorRefused", "5+,", "5+", true},
    Cas{"CommaAfterPiRefused", "p,", "p", true},
    Cas{"CommaInExponentRefused", "5X1,", "5X1", true},
    Cas{"PowerOfTenOfZeroRefused", "0X", "0", true},
    Cas{"PowerOfTenOfDecimal", "0,5X", "0,5X", false},
    Cas{"PowerOfTenWithoutMantissaRefused", "5+X", "5+", true},
    Cas{"PowerOfTenOfPi", "pX", "pX", false},
    Cas{"ExponentStopsAtTwoDigits", "5X123", "5X12", true},
    Cas{"NegativeExponentStopsAtTwoDigits", "5X–123", "5X-12", true},
    Cas{"ExponentLeadingZeroDoesNotCount", "5X0512", "5X051", true},
    Cas{"DigitAfterPiRefused", "p5", "p", true},
    Cas{"DigitAfterMinRefused", "5m5", "5m", true},
    Cas{"DigitAfterParenthesisRefused", "(5)5", "(5)", true},
    Cas{"ConstantOperandDigits", "5××3", "K×  5×3", false},
    Cas{"ConstantOperandCommaRefused", "5××3,", "K×  5×3", true},
    Cas{"ConstantOperandPowerOfTenRefused", "5××3X", "K×  5×3", true}),
    Nom);

// The subtraction key has two results: as an operator or a leading minus it writes –, while as the
// sign of an exponent or of a function's argument it writes a plain hyphen, hence 5X- and c-30 in
// the expected column. A level holds one function, so ÖÖ is refused, but Ö(Ö9) passes because the
// parenthesis opens a new level. A negative factor needs parentheses in the same way: 5×– is
// refused and 5×(–3) passes. The row on levels types one parenthesis more than it keeps, so the
// refused key is its last.
INSTANTIATE_TEST_SUITE_P(OperatorKeys, Sequences, ::testing::Values(
    Cas{"EveryFunctionKeyWritesItsToken", "Ö(c(s(t(C(S(T9", "Ö(c(s(t(C(S(T9", false},
    Cas{"FunctionAfterNumberTakesItAsFactor", "2c60", "2c60", false},
    Cas{"SecondFunctionAtALevelRefused", "ÖÖ", "Ö", true},
    Cas{"FunctionInsideParenthesis", "Ö(Ö9)", "Ö(Ö9)", false},
    Cas{"FunctionAfterParenthesisRefused", "(5)c", "(5)", true},
    Cas{"FunctionDuringExponentRefused", "5Xc", "5X", true},
    Cas{"SquareOnEmptyRefused", "²", "", true},
    Cas{"Cube", "5³", "5³", false},
    Cas{"SquareOfSquareRefused", "5²²", "5²", true},
    Cas{"SquareAfterMultiplicationRefused", "5×²", "5×", true},
    Cas{"SquareAfterSubtractionRefused", "5–²", "5–", true},
    Cas{"SquareDuringExponentRefused", "5X1²", "5X1", true},
    Cas{"PiAfterNumber", "5p", "5p", false},
    Cas{"PiAfterPiRefused", "pp", "p", true},
    Cas{"PiDuringExponentRefused", "5Xp", "5X", true},
    Cas{"FifteenLevelsAtMost", "((((((((((((((((", "(((((((((((((((", true},
    Cas{"OpeningAfterDigitRefused", "5(", "5", true},
    Cas{"OpeningAfterCommaRefused", "5,(", "5,", true},
    Cas{"OpeningAfterPiRefused", "p(", "p", true},
    Cas{"ClosingOnEmptyRefused", ")", "", true},
    Cas{"EmptyParentheses", "()", "()", false},
    Cas{"ClosingAfterFunctionRefused", "(c)", "(c", true},
    Cas{"ClosingAfterOperatorRefused", "(5×)", "(5×", true},
    Cas{"ClosingWhileExponentAwaitedRefused", "(5X)", "(5X", true},
    Cas{"ClosingAfterExponentSignRefused", "(5X–)", "(5X-", true},
    Cas{"ClosingFunctionWithoutOperandRefused", "(c(30))", "(c(30)", true},
    Cas{"ClosingFunctionWithOperand", "(c(30)+1)", "(c(30)+1)", false},
    Cas{"OperatorOnEmptyRefused", "×", "", true},
    Cas{"AdditionAfterDivisionRefused", "5/+", "5/", true},
    Cas{"OperatorAfterFunction", "c×", "c×", false},
    Cas{"OperatorWhileExponentAwaitedRefused", "5X+", "5X", true},
    Cas{"SecondAdditionOfTwoOperands", "5+3+", "5+3+", false},
    Cas{"EmptyAcceptsSubtraction", "–", "–", false},
    Cas{"SubtractionAfterOpening", "(–", "(–", false},
    Cas{"SubtractionAfterRootRefused", "Ö–", "Ö", true},
    Cas{"SubtractionAfterMultiplicationRefused", "5×–", "5×", true},
    Cas{"NegativeFactorInParentheses", "5×(–3)", "5×(–3)", false},
    Cas{"SignOfFunctionArgument", "c–30", "c-30", false},
    Cas{"SubtractionAfterFunctionArgument", "c5–", "c5–", false},
    Cas{"SignOfExponent", "5X–", "5X-", false},
    Cas{"SecondExponentSignRefused", "5X––", "5X-", true},
    Cas{"SubtractionInConstantModeRefused", "5××3–", "K×  5×3", true}),
    Nom);

// Doubling an operator forms a constant: the second key shows the dash as a refused one does, yet
// it rewrites the sequence with a K prefix. Division is written as a product by the inverse, so
// 4// gives K/ 1/4× and 10= then shows 2,5. A digit after a result brings the prefix back: 5××3=4=
// goes from 15 to 5×4, that is 20. In 2–5=m#rn//6= the memory holds –3, is recalled, and n doubles
// it to –6; the constant keeps the –3 that was recalled, and 6 divided by –3 shows – 2.
INSTANTIATE_TEST_SUITE_P(EntAndConstant, Sequences, ::testing::Values(
    Cas{"EntAfterNumber", "5X1=", "5X1=", false},
    Cas{"EntWithParenthesisOpenRefused", "(5=", "(5", true},
    Cas{"EntAfterOperatorRefused", "5+=", "5+", true},
    Cas{"EntAfterCommaRefused", "5,=", "5,", true},
    Cas{"EntWhileExponentAwaitedRefused", "5X=", "5X", true},
    Cas{"EntAfterExponentSignRefused", "5X–=", "5X-", true},
    Cas{"EntOnEmptyRefused", "=", "", true},
    Cas{"MultiplicationConstantFormed", "5××", "K×  5×", true, {.modeConstant = true,
        .constante = 5}},
    Cas{"MultiplicationConstantResult", "5××3=", "K×  5×3=", false, {.ecran = "15"}},
    Cas{"MultiplicationConstantBroughtBack", "5××3=4", "K×  5×4", false, {.constante = 5}},
    Cas{"MultiplicationConstantSecondResult", "5××3=4=", "K×  5×4=", false, {.ecran = "20"}},
    Cas{"DivisionConstantFormed", "4//", "K/ 1/4×", true, {.modeConstant = true,
        .constante = 4}},
    Cas{"DivisionConstantResult", "4//10=", "K/ 1/4×10=", false, {.ecran = "2,5"}},
    Cas{"DivisionConstantBroughtBack", "4//10=7", "K/ 1/4×7", false, {.constante = 4}},
    // The operand stays as typed, even where the display would round it.
    Cas{"DivisionConstantBroughtBackAsTyped", "1234,56789//2=3", "K/ 1/1234,56789×3", false,
        {.constante = 1234.56789}},
    Cas{"AdditionConstantResult", "5++3=", "K+  5+3=", false, {.ecran = "8",
        .modeConstant = true, .constante = 5}},
    Cas{"ConstantAfterSubtraction", "5–3××", "K×  5–3×", true, {.modeConstant = true,
        .constante = 5}},
    // The operand is evaluated, not merely read: Ans stands for the answer.
    Cas{"ConstantOfTheAnswer", "5+3=××2=", "K×  A×2=", false, {.ecran = "16",
        .constante = 8}},
    // An operand that recalls the memory its own M+ or Min changed: the prefix holds the
    // constant's value, in the tokens of a typed number.
    Cas{"ConstantOfRecallBeforeMPlus", "rc7n××", "K×  0×", true, {.ecran = "0",
        .constante = 0, .memoire = 7}},
    Cas{"DivisionConstantOfNegativeRecall", "2–5=m#rn//6=", "K/ 1/(–3)×6=", false,
        {.ecran = "– 2", .constante = -3, .memoire = -6}},
    Cas{"ConstantOfLargeRecall", "1X9×1X9=m#rn××", "K×  1X18×", true, {.constante = 1e18}},
    Cas{"ConstantOfSmallRecall", "2X–9×1X–9=m#rn++", "K+  2X-18+", true,
        {.constante = 2e-18}},
    Cas{"ConstantOfTwoOperationsRefused", "5+3××", "5+3×", true, {.modeConstant = false}},
    Cas{"ConstantInParenthesisRefused", "(5××", "(5×", true, {.modeConstant = false}},
    Cas{"ConstantOfNegationRefused", "–5××", "–5×", true, {.modeConstant = false}},
    Cas{"OperatorInConstantModeRefused", "5××3+", "K×  5×3", true},
    Cas{"EntOnBarePrefixRefused", "5××=", "K×  5×", true},
    Cas{"CorrectionOfConstantOperand", "5××3←", "K×  5×", false},
    Cas{"CorrectionOfPrefixRefused", "5××3←←", "K×  5×", true},
    Cas{"CorrectionOfConstantResultRefused", "5××3=←", "K×  5×3=", true},
    Cas{"MinInConstantModeRefused", "5××3m", "K×  5×3", true},
    Cas{"FunctionInConstantModeRefused", "5××c", "K×  5×", true}),
    Nom);

// Min and M+ take the number just typed or a finished result, never an intermediate one: 5+3m
// stores 3 and not 8, (2+3)m is refused, and (2+3)=m stores 5. M+ adds to what is there, so 5n+3n
// goes from 0 to 5 and then 8. A number with a one-digit exponent can be stored, 5X1m giving 50,
// while 5X12m is refused. The indicator follows the value and not the key: m on an empty sequence
// is accepted but stores 0, and the indicator stays hidden. A recall stands where a number would,
// so it is refused right after a digit.
INSTANTIATE_TEST_SUITE_P(MemoryKeys, Sequences, ::testing::Values(
    Cas{"MinOnEmptyStoresZero", "m", "m", false, {.memoire = 0, .indicateurMemoire = false}},
    Cas{"MinOfTypedNumber", "5m", "5m", false, {.memoire = 5, .indicateurMemoire = true}},
    Cas{"SecondMinRefused", "5mm", "5m", true},
    Cas{"SecondMPlusRefused", "5nn", "5n", true},
    Cas{"MPlusAddsTheTypedNumber", "5n+3n", "5n+3n", false, {.memoire = 8}},
    Cas{"MinOfIntermediateResultRefused", "5+m", "5+", true},
    Cas{"MinOfSecondOperand", "5+3m", "5+3m", false, {.memoire = 3}},
    Cas{"MinAfterParenthesisRefused", "(2+3)m", "(2+3)", true},
    Cas{"MinAfterEqual", "(2+3)=m", "(2+3)=m", false, {.memoire = 5}},
    Cas{"MinAfterCommaRefused", "5,m", "5,", true},
    Cas{"MinOfOneDigitExponent", "5X1m", "5X1m", false, {.memoire = 50}},
    Cas{"MinOfTwoDigitExponentRefused", "5X12m", "5X12", true},
    Cas{"MinOfExponentSignRefused", "5X–m", "5X-", true},
    Cas{"RecallAfterDigitRefused", "5r", "5", true},
    Cas{"RecallAfterMinRefused", "5mr", "5m", true},
    Cas{"RecallAfterOperator", "5+r", "5+r", false},
    // Before any Min the memory shows as 0, and storing it keeps it so.
    Cas{"MinOfFreshMemory", "rm", "rm", false, {.ecran = "0", .memoire = 0}},
    Cas{"CorrectionRemovesFunctionToken", "c←", "", false},
    Cas{"CorrectionOnEmptyRefused", "←", "", true}),
    Nom);
// clang-format on

}  // namespace
}  // namespace tabrelle::test
