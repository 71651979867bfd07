// A sequence at its longest: 16 384 ones and 16 383 plus signs, 32 767 tokens. Every key that
// would lengthen it is refused, and the invariants still hold.
#include <gtest/gtest.h>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"

namespace tabrelle::fiabilite {
namespace {

// The name ends the generated test name, so it must be unique and hold only letters, digits and
// underscores.
struct ToucheRefusee {
  const char* nom;
  Action action;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes.
void PrintTo(const ToucheRefusee& t, std::ostream* os) {
  *os << t.nom;
}

// The sequence is assigned directly and then evaluated, which spares thousands of key presses.
// mesure is declared before calc because calc is constructed from it.
class SequencePleineTest : public ::testing::TestWithParam<ToucheRefusee> {
 protected:
  SequencePleineTest() : calc(mesure, EcranSysteme{15360, 11520}) {
    calc.Form_Load();
    Texte s;
    // Adds pairs while two tokens fit: 16 383 pairs make 32 766, and the final 1 makes 32 767.
    // This relies on an odd maximum; an even one would be overshot by one.
    while (s.size() + 2 <= LongueurMaxSequence)
      s += u"1+";
    s += u'1';
    calc.Sequence = s;
    calc.ExécuteEtAffiche();
  }

  // Applies the action with every check.
  void Fais(const Action& a) {
    v.Avant(calc, a);
    Applique(calc, a);
    const Ecarts e = v.Apres(calc);
    EXPECT_TRUE(e.empty()) << Decrit(a) << ": " << (e.empty() ? "" : e.front());
  }

  MesureFixe mesure;
  Calculatrice calc;
  Verificateur v;
};

TEST_P(SequencePleineTest, RefusesWhatWouldLengthenIt) {
  ASSERT_EQ(calc.Sequence.size(), LongueurMaxSequence);
  ASSERT_TRUE(VerifieEtat(calc).empty());
  const Texte avant = calc.Sequence;
  Fais(GetParam().action);
  EXPECT_EQ(calc.Sequence, avant);
  // Only clicks must also show the refusal dash; for key releases an unchanged sequence is enough.
  if (std::holds_alternative<ClicTouche>(GetParam().action.evenement)) {
    EXPECT_TRUE(calc.LblAutorise.Visible);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, SequencePleineTest,
    ::testing::Values(
        ToucheRefusee{"digit", {ClicTouche{25}}}, ToucheRefusee{"zero", {ClicTouche{30}}},
        ToucheRefusee{"comma", {ClicTouche{31}}}, ToucheRefusee{"plus", {ClicTouche{28}}},
        ToucheRefusee{"times", {ClicTouche{23}}}, ToucheRefusee{"square", {ClicTouche{6}}},
        ToucheRefusee{"ent", {ClicTouche{33}}}, ToucheRefusee{"min", {ClicTouche{0}}},
        ToucheRefusee{"answer_shortcut", {RelacheClavier{65, 0}}},
        ToucheRefusee{"enter_key", {RelacheClavier{13, 0}}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Runs once, without a parameter, so it must not call GetParam.
TEST_F(SequencePleineTest, CorrectionsMakeRoomForEnt) {
  Fais({ClicTouche{3}});  // the last 1
  Fais({ClicTouche{3}});  // the plus sign before it
  Fais({ClicTouche{33}});
  // Two corrections and one "=" give 32 767 - 2 + 1 = 32 766 tokens. Of the 16 384 ones 16 383
  // remain, which is the sum expected below.
  EXPECT_EQ(calc.Sequence.size(), LongueurMaxSequence - 1);
  EXPECT_EQ(calc.Sequence.back(), u'=');
  EXPECT_EQ(calc.Reponse, 16383);
  EXPECT_FALSE(calc.Erreur);
}

}  // namespace
}  // namespace tabrelle::fiabilite
