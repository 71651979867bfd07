// Faults that the fuzzer and the soak test found, each replayed as the actions that showed it,
// with the invariants checked after each action and the state it must end in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"

namespace tabrelle::fiabilite {
namespace {

struct Trouvaille {
  const char* nom;
  std::vector<Action> actions;
  const char16_t* sequence;  // what the sequence ends as
  bool erreur;
  const char16_t* mantisse;  // ChaineMantisse at the end; nullptr: any
};

void PrintTo(const Trouvaille& t, std::ostream* os) {
  *os << t.nom;
}

class TrouvailleTest : public ::testing::TestWithParam<Trouvaille> {};

TEST_P(TrouvailleTest, KeepsTheInvariantsAndEndsAsItShould) {
  const Trouvaille& t = GetParam();
  MesureFixe mesure;
  Calculatrice calc(mesure, EcranSysteme{15360, 11520});
  calc.Form_Load();
  Verificateur v;
  int n = 0;
  for (const Action& a : t.actions) {
    for (int r = 0; r < a.repetitions; ++r) {
      ++n;
      v.Avant(calc, a);
      Applique(calc, a);
      const Ecarts e = v.Apres(calc);
      ASSERT_TRUE(e.empty()) << "action " << n << " (" << Decrit(a) << "): " << e.front();
    }
  }
  EXPECT_EQ(VersUtf8(calc.Sequence), VersUtf8(t.sequence));
  EXPECT_EQ(calc.Erreur, t.erreur);
  if (t.mantisse) {
    EXPECT_EQ(VersUtf8(calc.ChaineMantisse), VersUtf8(t.mantisse));
  }
}

Action Key(int i, int fois = 1) {
  return {ClicTouche{i}, fois};
}
constexpr Action Ecriture{ClicLabel1{0}};

// sin(-7777777777777775²×10^78): the argument cannot be written in scientific writing, and
// the sine applied after it wrote a number over the message while the keypad stayed locked.
const std::vector<Action> SinusDUnArgumentTropGrand{
    Ecriture, Key(8), Key(29), Key(15, 15), Key(21), Key(6), Key(32), Key(15), Key(16)};

INSTANTIATE_TEST_SUITE_P(
    Trouvailles, TrouvailleTest,
    ::testing::Values(Trouvaille{"function_after_an_exponent_too_large_at_an_operator",
                                 [] {
                                   auto a = SinusDUnArgumentTropGrand;
                                   a.push_back(Key(23));
                                   return a;
                                 }(),
                                 u"s-7777777777777775²X78×", true, u"Affichage ??"},
                      Trouvaille{"function_after_an_exponent_too_large_at_ent",
                                 [] {
                                   auto a = SinusDUnArgumentTropGrand;
                                   a.push_back(Key(33));
                                   return a;
                                 }(),
                                 u"s-7777777777777775²X78=", true, u"Affichage ??"},
                      Trouvaille{"function_after_an_exponent_too_large_then_correction",
                                 [] {
                                   auto a = SinusDUnArgumentTropGrand;
                                   a.push_back(Key(23));
                                   a.push_back(Key(3));
                                   a.push_back(Key(3));
                                   a.push_back(Key(23));
                                   return a;
                                 }(),
                                 u"s-7777777777777775²X7×", false, nullptr},
                      // RM – 9 ÷ ÷ with an empty memory: 1/RM fails at the "–", and the 9 after it
                      // wrote itself over "Division ??"; every key but AC was then dead.
                      Trouvaille{"division_constant_of_an_operand_that_fails",
                                 {Key(2), Key(29), Key(17), Key(24), Key(24)},
                                 u"K/ 1/r–9×",
                                 true,
                                 u"Division ??"},
                      // tan ENT M+ – 9 ÷ ÷: the constant is tan 0, and its prefix fails at once.
                      Trouvaille{
                          "division_constant_of_a_finished_calculation",
                          {Key(9), Key(33), Key(1), Key(29), Key(17), Key(24), Key(24), Key(33)},
                          u"K/ 1/t×",
                          true,
                          u"Division ??"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tabrelle::fiabilite
