// Whole calculations through the runner: the same keys give what the logic's own tests give,
// whether they come as clicks or as key releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runner/lance.h"

namespace {

struct Calcul {
  const char* nom;
  std::string script;
  std::vector<std::string> attendus;  // fragments of the dump
};

// Key indices: 0 Min, 1 M+, 2 RM, 3 ←, 4 AC, 23 ×, 24 ÷, 28 +, 29 –, 31 ",", 33 ENT;
// digits 30 (0), 25 26 27 (1 2 3), 20 21 22 (4 5 6), 15 16 17 (7 8 9).
const Calcul Calculs[] = {
    {"PrioritiesAndAnswer",
     "key 26\nkey 28\nkey 27\nkey 23\nkey 20\nkey 33\n",
     {"\"Sequence\":\"2+3×4=\"", "\"Reponse\":14,", "\"ForeColor\":4194304"}},
    {"DivisionByZeroLocksTheKeypad",
     "key 21\nkey 24\nkey 30\nkey 33\nkey 15\n",
     {"\"Sequence\":\"5/0=\"", "\"ChaineDecimale\":\"Division ??\"", "\"Erreur\":true"}},
    {"MPlusIsAppliedOnce",
     "key 21\nkey 1\nkey 28\nkey 25\nkey 33\n",
     {"\"Sequence\":\"5n+1=\"", "\"Memoire\":5,", "\"Valeur\":6,"}},
    {"CalculationContinuedAfterEnt",
     "key 26\nkey 28\nkey 27\nkey 33\nkey 0\nkey 28\nkey 20\nkey 33\n",
     {"\"Sequence\":\"2+3=m+4=\"", "\"Valeur\":9,", "\"Memoire\":5,"}},
    {"ConstantMultiplication",
     "key 21\nkey 23\nkey 23\nkey 27\nkey 33\nkey 20\nkey 33\n",
     {"\"Sequence\":\"K×  5×4=\"", "\"ChaineDecimale\":\"20\"", "\"ModeConstant\":true",
      "\"Constante\":5,"}},
    {"DivisionConstantBroughtBackAsFormed",
     "key 25\nkey 26\nkey 27\nkey 20\nkey 31\nkey 21\nkey 22\nkey 15\nkey 16\nkey 17\n"
     "key 24\nkey 24\nkey 26\nkey 33\nkey 27\n",
     {"\"Sequence\":\"K/ 1/1234,56789×3\""}},
    {"ConstantOfAComputedOperand",
     "key 21\nkey 28\nkey 27\nkey 33\nkey 23\nkey 23\nkey 26\nkey 33\n",
     {"\"ChaineDecimale\":\"16\"", "\"Constante\":8,"}},
    // A constant formed after "=", Min or M+: those acted once, when typed. AC, RM then
    // shows the memory.
    {"ConstantAfterEqualsAndMin",
     "key 27\nkey 33\nkey 0\nkey 28\nkey 28\ndump\nkey 4\nkey 2\n",
     {"\"Sequence\":\"K+  3+\"", "\"ChaineDecimale\":\"3\"", "\"Memoire\":3,", "\"Sequence\":\"r\"",
      "\"Valeur\":3,"}},
    {"ConstantAfterEqualsAndMPlus",
     "key 26\nkey 33\nkey 1\nkey 23\nkey 23\ndump\nkey 4\nkey 2\n",
     {"\"Sequence\":\"K×  2×\"", "\"ChaineDecimale\":\"2\"", "\"Memoire\":2,", "\"Sequence\":\"r\"",
      "\"Valeur\":2,"}},
    {"ConstantOfPiAfterEqualsAndMin",
     "key 10\nkey 33\nkey 0\nkey 23\nkey 23\ndump\nkey 4\nkey 2\n",
     {"\"Sequence\":\"K×  p×\"", "\"ChaineDecimale\":\"3,141 592 7\"",
      "\"Memoire\":3.1415926535897931,", "\"Sequence\":\"r\"", "\"Valeur\":3.1415926535897931,"}},
    {"DivisionConstantOfMinAlone",
     "key 0\nkey 24\nkey 24\ndump\nkey 4\nkey 2\n",
     {"\"Sequence\":\"K/ 1/0×\"", "\"ChaineDecimale\":\"Division ??\"", "\"Erreur\":true",
      "\"Memoire\":0,", "\"Sequence\":\"r\"", "\"Valeur\":0,"}},
    // RM cos 7 M+: the memory is 7 once M+ acted, the constant is 0 and the prefix shows it.
    {"ConstantOfARecallBeforeMPlus",
     "key 2\nkey 7\nkey 15\nkey 1\nkey 23\nkey 23\ndump\nkey 26\nkey 33\n",
     {"\"Sequence\":\"K×  0×\"", "\"ChaineDecimale\":\"0\"", "\"Constante\":0,",
      "\"Sequence\":\"K×  0×2=\"", "\"Memoire\":7,"}},
    {"ConstantRoundAfterEqualsAndMin",
     "key 27\nkey 33\nkey 0\nkey 28\nkey 28\nkey 20\nkey 33\n",
     {"\"Sequence\":\"K+  3+4=\"", "\"Valeur\":7,", "\"Memoire\":3,"}},
    // The French layout: Shift+5, Shift+=/+, Shift+3 and Enter, then Ctrl+C.
    {"FromTheKeyboardToTheClipboard",
     "keyup 53 1\nkeyup 187 1\nkeyup 51 1\nkeyup 13 0\nkeyup 67 2\n",
     {"\"Sequence\":\"5+3=\"", "\"Clipboard\":\"8\""}},
    {"AnswerShortcutAfterAnError",
     "key 21\nkey 24\nkey 30\nkey 28\nkeyup 65 0\n",
     {"\"Sequence\":\"5/0+\"", "\"ChaineDecimale\":\"Division ??\""}},
    // Around the calculator, through the session: paste, the hint, the history, what is said,
    // the keys held down and the shortcuts on their press.
    {"PasteTypesAsCtrlVDoes",
     "paste 2+3*(4-1)=\n",
     {"\"Sequence\":\"2+3×(4–1)=\"", "\"Valeur\":11,"}},
    {"PasteStopsAtAnUnknownCharacter",
     "key 26\npaste +3x\nsession\n",
     {"\"Indice\":\"Collage arrêté : « x » n'est pas une touche de la calculatrice\"",
      "\"Sequence\":\"2+3\""}},
    // The refusal is said once, short and the fix first; its hint is shown, not said again.
    {"ARefusalIsSaidShortItsHintShown",
     "key 26\nkey 28\nkey 23\nsession\n",
     {"\"Indice\":\"Deux opérations de suite : tapez un nombre entre elles, ou ← pour changer\","
      "\"Annonces\":[\"Un nombre d'abord, ou ← pour changer : deuxième opération refusée\"]"}},
    {"TheHistoryNewestFirst",
     "paste 2+3=\npaste 1/4=\nsession\n",
     {"\"Historique\":[{\"Calcul\":\"1÷4\",\"Resultat\":\"= 0,25\"},{\"Calcul\":\"2+3\","
      "\"Resultat\":\"= 5\"}]"}},
    {"F2ReadsTheCalculation",
     "paste 1/3=\nkeyup 113 0\nsession\n",
     {"\"Annonces\":[\"1 divisé par 3 égale environ 0,3333333\"]"}},
    // Shift+5 let go after Shift still types 5; the same key released alone types "(".
    {"AHeldKeyActsAsItWasPressed",
     "press 53 1\nrelease 16 0\nrelease 53 0\nrelease 53 0\n",
     {"\"Sequence\":\"5\""}},
    {"ShortcutsActOnThePress",
     "paste 1/3=\npress 72 2\nrelease 72 2\npress 187 3\npress 67 3\nrelease 67 3\nsession\n",
     {"\"HistoriqueVisible\":true,\"Zoom\":1.5,\"PremierPlan\":false,"
      "\"PressePapiers\":\"0,333333333333333\"}",
      "\"Sequence\":\"1/3=\"", "\"Clipboard\":null"}},
    {"CtrlVPastesTheLastCopy",
     "paste 1/4=\nkeyup 67 2\nkey 4\npress 86 2\nrelease 86 2\n",
     {"\"Sequence\":\"0,25\""}},
};

class CalculTest : public testing::TestWithParam<Calcul> {};

TEST_P(CalculTest, TheDumpShowsTheResult) {
  const Calcul& c = GetParam();
  const auto r = tabrelle::test::Lance(c.script + "dump\n");
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  for (const std::string& a : c.attendus)
    EXPECT_NE(r.sortie.find(a), std::string::npos) << a << "\nin " << r.sortie.substr(0, 600);
}

INSTANTIATE_TEST_SUITE_P(Calculs, CalculTest, testing::ValuesIn(Calculs),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
