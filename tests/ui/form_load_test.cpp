/*
 * Checks the state that Form_Load leaves and the clicks that must not disturb it. A parameterised
 * fixture loads the calculator on several screen sizes and compares the window's place, a second
 * test spoils some controls first so that loading has to restore them, and the last compares
 * snapshots taken before and after each click.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "tests/ui/ui_support.h"

namespace tabrelle {
namespace {

struct Placement {
  double ecranLargeur, ecranHauteur;
  // Kept as floats because a value such as 297.6 has no exact binary form, and the double nearest
  // to it would not compare equal.
  float left, top;
};

void PrintTo(const Placement& p, std::ostream* os) {
  *os << "screen " << p.ecranLargeur << " x " << p.ecranHauteur;
}

class PlacementFenetre : public ::testing::TestWithParam<Placement> {};

// Near the top right corner, as single-precision values.
TEST_P(PlacementFenetre, PlacesTheWindowNearTheTopRightCorner) {
  const Placement& p = GetParam();
  MesureRonde m;
  Calculatrice c(m, EcranSysteme{p.ecranLargeur, p.ecranHauteur});
  c.Form_Load();
  EXPECT_EQ(c.Form1.Width, 2160);
  EXPECT_EQ(c.Form1.Height, 4080);
  EXPECT_EQ(c.Form1.Left, p.left);
  EXPECT_EQ(c.Form1.Top, p.top);
}

// The window takes 97 % of the free width and 4 % of the free height: (15360 - 2160) × 0.97 =
// 12804 and (11520 - 4080) × 0.04 = 297.6. A screen of the window's own size leaves nothing free,
// hence 0 and 0.
INSTANTIATE_TEST_SUITE_P(FormLoad, PlacementFenetre,
                         ::testing::Values(Placement{15360, 11520, 12804.0f, 297.6f},
                                           Placement{19200, 14400, 16528.8f, 412.8f},
                                           Placement{2160, 4080, 0.0f, 0.0f}));

TEST(FormLoad, StartsWithTheCalculatorEmptyAndTheHelpReady) {
  MesureRonde m;
  Calculatrice c(m);
  // Set wrong on purpose before loading, so that the checks below cannot pass on values left by
  // construction.
  c.Label1[1].Visible = true;
  c.Touche[5].Caption = u"?";
  c.Form_Load();
  EXPECT_FALSE(c.Label1[1].Visible);
  EXPECT_EQ(c.Touche[5].Caption, u"V¯");
  EXPECT_EQ(c.Pi, 4 * std::atan(1.0));
  EXPECT_EQ(c.Aide.Left, 30);
  EXPECT_EQ(c.Aide.Top, 45);
  EXPECT_EQ(c.Aide.Width, c.Form1.ScaleWidth - 60);
  EXPECT_EQ(c.Aide.Height, 3600);
  EXPECT_FALSE(c.Aide.Visible);
  // The reset has run.
  EXPECT_EQ(c.DebutAffichage, 1);
  EXPECT_TRUE(c.Sequence.empty());
  EXPECT_TRUE(c.Picture1[1].Dessin.empty());
  EXPECT_FALSE(c.Touche[32].Visible);
  EXPECT_FALSE(c.Touche[34].Visible);
  EXPECT_FALSE(c.Touche[35].Visible);
  EXPECT_FALSE(c.Label1[2].Visible);
  EXPECT_EQ(c.Label1[0].Caption, u"Écriture décimale");
  EXPECT_EQ(c.Label1[0].Tag, u"0");
}

// A click on either panel, the memory indicator or the approximation sign moves the focus and
// nothing else.
TEST(FormLoad, ClicksOnPanelsAndSignsOnlyMoveTheFocus) {
  MesureRonde m;
  const std::vector<std::pair<std::string, void (*)(Calculatrice&)>> clics = {
      {"result panel", [](Calculatrice& c) { c.Picture1_Click(0); }},
      {"sequence panel", [](Calculatrice& c) { c.Picture1_Click(1); }},
      {"memory indicator", [](Calculatrice& c) { c.Label1_Click(1); }},
      {"approximation sign", [](Calculatrice& c) { c.Label1_Click(2); }},
  };
  for (const auto& [nom, clic] : clics) {
    SCOPED_TRACE(nom);
    Calculatrice c(m);
    c.Form_Load();
    c.Sequence = u"12+3";
    c.AfficheSéquence();
    c.Focus = u"Touche(7)";
    // The snapshot has to leave the focus out, since it must still match after the focus has
    // moved.
    const auto avant = Instantane(c);
    clic(c);
    EXPECT_EQ(c.Focus, u"PictFocus");
    EXPECT_TRUE(Instantane(c) == avant);
  }
}

}  // namespace
}  // namespace tabrelle
