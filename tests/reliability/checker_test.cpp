// The fuzzer and the soak test are only as good as their checks: each corrupted state here
// must be reported, and the bytes must decode to the actions documented in actions.h.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/calculatrice.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle::fiabilite {
namespace {

// Bytes and the texts Decrit must give for the actions read from them. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct Decodage {
  const char* nom;
  std::vector<std::uint8_t> octets;
  std::vector<std::string> actions;
};

class DecodageTest : public ::testing::TestWithParam<Decodage> {};

TEST_P(DecodageTest, BytesBecomeTheDocumentedActions) {
  const Decodage& d = GetParam();
  // The reader keeps a view of the bytes, not a copy. They belong to the test's parameter, which
  // outlives it.
  LecteurActions lecteur(d.octets);
  std::vector<std::string> lues;
  // An empty result ends the loop, whether the bytes ran out between two actions or in the middle
  // of one.
  while (const auto a = lecteur.Suivante())
    lues.push_back(Decrit(*a));
  EXPECT_EQ(lues, d.actions);
}

// Only the low four bits choose the kind, so 8 and 0x10 are key clicks too, and 64 and 251 modulo
// 36 give 28 and 35. In a key release the modifiers 0x0A keep only their low three bits, which
// leaves 2. In the case cut short, 9 needs two bytes and finds one, so only "key 26" remains.
INSTANTIATE_TEST_SUITE_P(
    Octets, DecodageTest,
    ::testing::Values(
        Decodage{"keys_modulo_36", {0, 26, 8, 64, 0x10, 251}, {"key 26", "key 28", "key 35"}},
        Decodage{"keys_outside_the_keypad",
                 {0, 252, 0, 253, 0, 254, 0, 255},
                 {"key -1", "key 36", "key 255", "key " + std::to_string(INT_MIN)}},
        Decodage{"key_releases", {9, 13, 0, 11, 67, 0x0A}, {"keyup 13 0", "keyup 67 2"}},
        Decodage{"wider_codes", {10, 4, 0x81, 10, 6, 0x80}, {"keyup 65535 1", "keyup -1 0"}},
        Decodage{"labels_pictures_help", {12, 5, 13, 3, 14}, {"label 2", "picture 1", "aide"}},
        Decodage{"repeat", {15, 3, 0, 18}, {"key 18 (x5)"}},
        Decodage{"cut_short_actions_are_dropped", {0, 26, 9, 13}, {"key 26"}},
        Decodage{"empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

// A calculator that has run Form_Load, with text widths that depend on no installed font. Each
// test gets a new one, so it may spoil the state freely.
class VerificationTest : public ::testing::Test {
 protected:
  VerificationTest() : calc(mesure) { calc.Form_Load(); }
  // Clicks the keys directly, without Traite or a Verificateur.
  void Touches(std::initializer_list<int> indices) {
    for (int i : indices)
      calc.Touche_Click(i);
  }
  // Must stay declared before calc: members are built in this order, and calc is built from it.
  test::MesureFixe mesure{90};
  Calculatrice calc;
};

// A named change to a calculator. EtatCorrompuTest uses the name only as a label, but
// ChampModifieTest also expects the reported difference to begin with it.
struct Corruption {
  const char* nom;
  std::function<void(Calculatrice&)> corrompt;
};

// VerificationTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class EtatCorrompuTest : public VerificationTest,
                         public ::testing::WithParamInterface<Corruption> {};

TEST_P(EtatCorrompuTest, IsReported) {
  Touches({26, 28, 27});  // 2+3
  // The state must pass before it is spoiled, or the report below would prove nothing about the
  // corruption.
  ASSERT_TRUE(VerifieEtat(calc).empty());
  GetParam().corrompt(calc);
  EXPECT_FALSE(VerifieEtat(calc).empty());
}

// Each change is made to the state after 2+3 and must break a rule there. A change that happened
// to leave that state valid would make its case fail.
INSTANTIATE_TEST_SUITE_P(
    Etats, EtatCorrompuTest,
    ::testing::Values(
        Corruption{"level_16", [](Calculatrice& c) { c.Niveau = 16; }},
        Corruption{"level_negative", [](Calculatrice& c) { c.Niveau = -1; }},
        Corruption{"scroll_start_0", [](Calculatrice& c) { c.DebutAffichage = 0; }},
        Corruption{"constant_mode_without_prefix", [](Calculatrice& c) { c.ModeConstant = true; }},
        Corruption{"prefix_without_constant_mode",
                   [](Calculatrice& c) { c.Sequence = u"K×  5×3"; }},
        Corruption{"K_inside", [](Calculatrice& c) { c.Sequence = u"2K3"; }},
        Corruption{"unknown_prefix",
                   [](Calculatrice& c) {
                     // ModeConstant is set along with the prefix, because a prefix without the
                     // mode is already a case of its own.
                     c.Sequence = u"K-  5";
                     c.ModeConstant = true;
                   }},
        Corruption{"blank_after_the_prefix",
                   [](Calculatrice& c) {
                     c.Sequence = u"K×  5× 3";
                     c.ModeConstant = true;
                   }},
        Corruption{"foreign_token", [](Calculatrice& c) { c.Sequence = u"2*3"; }},
        Corruption{"too_long", [](Calculatrice& c) { c.Sequence.assign(32768, u'1'); }},
        Corruption{"decimal_label_in_scientific_writing",
                   [](Calculatrice& c) { c.NoteModeScientifique(true); }},
        Corruption{"mode_tag_not_the_writing", [](Calculatrice& c) { c.Label1[0].Tag = u"1"; }},
        Corruption{"typed_number_right_aligned",
                   [](Calculatrice& c) { c.LblEcran[0].Alignment = 1; }},
        Corruption{"exponent_key_in_decimal_writing",
                   [](Calculatrice& c) { c.Touche[32].Visible = true; }},
        Corruption{"one_scroll_key", [](Calculatrice& c) { c.Touche[35].Visible = true; }},
        Corruption{"scroll_tag_left", [](Calculatrice& c) { c.Touche[34].Tag = u"1"; }},
        Corruption{"memory_without_indicator", [](Calculatrice& c) { c.Memoire = 2; }},
        Corruption{"error_without_message",
                   [](Calculatrice& c) {
                     c.Erreur = true;
                     c.ChaineMantisse = u"5";
                   }}),
    [](const auto& info) { return std::string(info.param.nom); });

class ChampModifieTest : public VerificationTest,
                         public ::testing::WithParamInterface<Corruption> {};

// Each part of both states is compared, under its own name; the per-level scratch, which
// every evaluation rebuilds, is not.
TEST_P(ChampModifieTest, IsReportedByItsName) {
  Touches({26, 28, 27});  // 2+3
  // A copy, so the two states can differ only by what the corruption changes.
  Calculatrice autre = calc;
  GetParam().corrompt(autre);
  const Ecarts e = Differences(calc, autre);
  const std::string nom = GetParam().nom;
  // The reverse case: its changes touch only the scratch, and no difference may be reported. The
  // message calls front() only when the check fails, that is, when the list has an entry.
  if (nom == "none") {
    EXPECT_TRUE(e.empty()) << e.front();
    return;
  }
  // ASSERT, since front() on an empty list is undefined.
  ASSERT_FALSE(e.empty());
  // Looks at the first difference only, and only at its beginning, because the values follow the
  // name, as in "Valeur: 0 / -0".
  EXPECT_EQ(e.front().substr(0, nom.size()), nom) << e.front();
}

// Each change must give a value other than the one 2+3 leaves, or there is nothing to report.
INSTANTIATE_TEST_SUITE_P(
    Champs, ChampModifieTest,
    ::testing::Values(Corruption{"Sequence", [](Calculatrice& c) { c.Sequence += u'1'; }},
                      Corruption{"MantisseSaisie", [](Calculatrice& c) { c.MantisseSaisie = 2; }},
                      Corruption{"Niveau", [](Calculatrice& c) { c.Niveau = 1; }},
                      Corruption{"LongueurPrefixe", [](Calculatrice& c) { c.LongueurPrefixe = 4; }},
                      Corruption{"Depart.IndicateurMemoire",
                                 [](Calculatrice& c) { c.Depart.IndicateurMemoire = true; }},
                      Corruption{"Depart.Reponse", [](Calculatrice& c) { c.Depart.Reponse = 1; }},
                      Corruption{"LblEcran(3)",
                                 [](Calculatrice& c) { c.LblEcran[3].Caption = u"12"; }},
                      Corruption{"Label1(2)", [](Calculatrice& c) { c.Label1[2].Visible = true; }},
                      Corruption{"Aide", [](Calculatrice& c) { c.Aide.Visible = true; }},
                      Corruption{"Touche(34)", [](Calculatrice& c) { c.Touche[34].Tag = u"1"; }},
                      Corruption{"Picture1(1)", [](Calculatrice& c) { c.Picture1[1].Cls(); }},
                      Corruption{"Frame1", [](Calculatrice& c) { c.Frame1.Visible = false; }},
                      Corruption{"Form1", [](Calculatrice& c) { c.Form1.Left += 1; }},
                      Corruption{"Focus", [](Calculatrice& c) { c.Focus = u"Touche(0)"; }},
                      Corruption{"Clipboard", [](Calculatrice& c) { c.Clipboard.SetText(u"5"); }},
                      Corruption{"none",
                                 [](Calculatrice& c) {
                                   c.EnAttente[0][fonction::Cosinus].Position = 3;
                                   c.SommeNiveau[2] = 1;
                                 }}),
    [](const auto& info) {
      // GoogleTest refuses dots and parentheses in a test's name, so "LblEcran(3)" becomes
      // "LblEcran_3_". This is a copy; the parameter keeps the spelling that the report is
      // compared with.
      std::string n = info.param.nom;
      for (char& ch : n)
        if (ch == '.' || ch == '(' || ch == ')') ch = '_';
      return n;
    });

// M+ and "=" both change what a calculation starts from, so passing here shows that evaluating
// again does not count them twice. AnAnswerOrMemoryAppliedTwiceIsReported uses the same keys for
// the opposite result.
TEST_F(VerificationTest, AGoodStateAndItsReevaluationPass) {
  Touches({26, 1, 28, 27, 33});  // 2 M+ + 3 =
  EXPECT_TRUE(VerifieEtat(calc).empty());
  EXPECT_TRUE(VerifieReevaluation(calc).empty());
}

TEST_F(VerificationTest, TextsThatDoNotReadBackToTheValueAreReported) {
  Touches({26, 28, 27, 33});  // 2+3=
  ASSERT_TRUE(VerifieEtat(calc).empty());
  // One copy for each text, so that no report can be owed to another's change. The value is 5,
  // while the texts now read 6, 5,1 and 5 with an exponent of 1.
  Calculatrice decimale = calc, mantisse = calc, exposant = calc;
  decimale.ChaineDecimale = u"6";
  mantisse.ChaineMantisse = u"5,1";
  exposant.ChaineExposant = u"1";
  EXPECT_FALSE(VerifieEtat(decimale).empty());
  EXPECT_FALSE(VerifieEtat(mantisse).empty());
  EXPECT_FALSE(VerifieEtat(exposant).empty());
}

TEST_F(VerificationTest, AFinishedCalculationMustShowItsAnswerAsAResult) {
  Touches({26, 28, 27, 33});  // 2+3=
  ASSERT_TRUE(VerifieEtat(calc).empty());
  // The first copy holds an answer of 4 where the calculation gave 5; the second keeps the answer
  // and changes only the colour of a display label.
  Calculatrice reponse = calc, couleur = calc;
  reponse.Reponse = 4;
  couleur.LblEcran[3].ForeColor = 0xFF0000;
  EXPECT_FALSE(VerifieEtat(reponse).empty());
  EXPECT_FALSE(VerifieEtat(couleur).empty());
}

TEST_F(VerificationTest, AnAnswerOrMemoryAppliedTwiceIsReported) {
  Touches({26, 1, 28, 27, 33});
  // As if the start of the calculation had been noted after its M+ and its "=".
  calc.NoteDepart();
  // The memory already holds the 2 that M+ added. With that noted as the start, evaluating again
  // adds it once more, and Memoire no longer matches.
  const Ecarts e = VerifieReevaluation(calc);
  ASSERT_FALSE(e.empty());
  EXPECT_NE(e.front().find("Memoire"), std::string::npos) << e.front();
}

TEST_F(VerificationTest, DoublesAreComparedBitForBitWithNanEqualToNan) {
  Calculatrice autre = calc;
  calc.Valeur = std::numeric_limits<double>::quiet_NaN();
  // The minus sign flips the sign bit, so these are two NaNs with different bits, and they must
  // still count as equal.
  autre.Valeur = -std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Differences(calc, autre).empty());
  // The operator == would call these two zeros equal; only their sign bit differs. The whole list
  // is compared, so this must be the only entry, with calc's value first.
  calc.Valeur = 0.0;
  autre.Valeur = -0.0;
  EXPECT_EQ(Differences(calc, autre), Ecarts{"Valeur: 0 / -0"});
}

TEST_F(VerificationTest, AnAcThatLosesTheMemoryIsReported) {
  Touches({26, 0});  // 2 Min
  // Avant notes the state and the action to come, the action is then run, and Apres judges the
  // result. The action given to Avant must be the one really run, here key 4, AC.
  Verificateur v;
  const Action ac{ClicTouche{4}};
  v.Avant(calc, ac);
  calc.Touche_Click(4);
  EXPECT_TRUE(v.Apres(calc).empty());
  Touches({26, 0});
  v.Avant(calc, ac);
  calc.Touche_Click(4);
  // Both places that hold the memory are cleared, so they still agree with each other. The loss
  // shows against what Avant saw.
  calc.Memoire = 0;
  calc.Depart.Memoire = 0;
  EXPECT_FALSE(v.Apres(calc).empty());
}

TEST_F(VerificationTest, AKeyOutsideTheKeypadMustChangeNothing) {
  Touches({26});
  Verificateur v;
  // The indices run from 0 to 35, so 36 is the first one outside.
  const Action hors{ClicTouche{36}};
  v.Avant(calc, hors);
  calc.Touche_Click(36);
  EXPECT_TRUE(v.Apres(calc).empty());
  v.Avant(calc, hors);
  // Stands in for a handler that reacts to the key: no click is made, but a label changes between
  // Avant and Apres.
  calc.LblAutorise.Visible = !calc.LblAutorise.Visible;
  EXPECT_FALSE(v.Apres(calc).empty());
}

// The switch of writing shows the value again without evaluating it: the approximation sign
// keeps what the writer of the other writing gave it, and that is no breach.
TEST_F(VerificationTest, TheWritingSwitchMayLeaveTheApproximationSign) {
  Verificateur v;
  // Applique runs an action once, so the loop does the repeating, with a check around every single
  // run. A failed ASSERT leaves only this lambda, and the calls after it still run.
  const auto fais = [&](Action a) {
    for (int r = 0; r < a.repetitions; ++r) {
      v.Avant(calc, a);
      Applique(calc, a);
      const Ecarts e = v.Apres(calc);
      ASSERT_TRUE(e.empty()) << Decrit(a) << ": " << e.front();
    }
  };
  // Eleven presses of the key 4, then "+" twice for the constant. Label1(0) switches the writing
  // once before the 3 is typed and once after it, and "=" then evaluates. The same Verificateur
  // follows all the steps.
  fais({ClicTouche{20}, 11});  // 44444444444
  fais({ClicTouche{28}, 2});   // the constant "+"
  fais({ClicLabel1{0}});
  fais({ClicTouche{27}});
  fais({ClicLabel1{0}});
  fais({ClicTouche{33}});
}

}  // namespace
}  // namespace tabrelle::fiabilite
