/*
 * Exercises the help panel through the key releases and clicks that open and close it. The fixture
 * loads a calculator before each test, and two predicates read the panel together with the
 * controls it replaces. The tests then check that a key which closes the help does no other work,
 * and that the panels hidden meanwhile return unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "tests/ui/ui_support.h"

namespace tabrelle {
namespace {

// These are key codes: Shift is the key itself, 16, while the second argument of Form_KeyUp
// carries the modifier bits, where 1 means Shift held.
constexpr int F1 = 112, Shift = 16, Interrogation = 188;

class AideTest : public ::testing::Test {
 protected:
  void SetUp() override { c.Form_Load(); }
  bool AideOuverte() const {
    return c.Aide.Visible && !c.Picture1[0].Visible && !c.Picture1[1].Visible && !c.Frame1.Visible;
  }
  // Not the negation of AideOuverte: if only some of the controls had switched, both would be
  // false and either check would fail.
  bool AideFermee() const {
    return !c.Aide.Visible && c.Picture1[0].Visible && c.Picture1[1].Visible && c.Frame1.Visible;
  }
  // Declared before c, which is built from it; members are initialised in the order of their
  // declaration.
  MesureRonde m;
  Calculatrice c{m};
};

TEST_F(AideTest, TextIsSeventeenLinesJoinedByCarriageReturns) {
  const std::vector<std::u16string> lignes = {
      u"      Utilisation du clavier",
      u"————————————————————",
      u"  AC  : Touche O",
      u"  Écriture : Touche E",
      u"  Min : Touche M",
      u"  M+  : Touche Alt+M",
      u"  RM  : Touche R",
      u" Racine carrée : Page Down",
      u"  Carré : Touche Page Up",
      u"  Cube : Touche U ou B",
      u"  ×10¨ : Touche X",
      u"  Pi : P     Ans : A",
      u"  cos : C   Acs : Alt+C",
      u"  sin : S   Asn : Alt+S",
      u"  tan : T   Atn : Alt+T",
      u"————————————————————",
      u"    Q : quitter l'aide",
  };
  std::u16string attendu;
  for (std::size_t i = 0; i < lignes.size(); ++i)
    attendu += (i ? u"\r" : u"") + lignes[i];
  EXPECT_EQ(c.Aide.Caption, attendu);
  // Seventeen lines need sixteen separators, so none follows the last line.
  EXPECT_EQ(std::count(c.Aide.Caption.begin(), c.Aide.Caption.end(), u'\r'), 16);
  EXPECT_EQ(c.Aide.Caption.find(u'\n'), std::u16string::npos);
  EXPECT_EQ(lignes[1].size(), 20u);
}

TEST_F(AideTest, OpensOnF1AndOnShiftQuestionMark) {
  for (auto [code, modificateurs] :
       {std::pair{F1, 0}, std::pair{F1, 1}, std::pair{F1, 2}, std::pair{Interrogation, 1}}) {
    SCOPED_TRACE(::testing::Message() << code << " with " << modificateurs);
    // Starts each pass with the panel closed, since the same key on an open panel would close it.
    c.FermerAide();
    c.Form_KeyUp(code, modificateurs);
    EXPECT_TRUE(AideOuverte());
    EXPECT_TRUE(c.Sequence.empty());
  }
}

// Closing takes the key: it reaches no other row of the table.
TEST_F(AideTest, AnyKeyButShiftClosesAndDoesNothingElse) {
  // Several of these keys act when the help is closed: 55 with Shift types 7 and 69 changes the
  // writing mode. The empty sequence and the Tag still at 0 show that neither happened.
  for (auto [code, modificateurs] : {std::pair{F1, 0}, std::pair{55, 1}, std::pair{27, 0},
                                     std::pair{Interrogation, 1}, std::pair{69, 0}}) {
    SCOPED_TRACE(::testing::Message() << code << " with " << modificateurs);
    c.OuvrirAide();
    c.Form_KeyUp(code, modificateurs);
    EXPECT_TRUE(AideFermee());
    EXPECT_TRUE(c.Sequence.empty());
    EXPECT_EQ(c.Label1[0].Tag, u"0");
  }
}

TEST_F(AideTest, ReleasingShiftKeepsThePanel) {
  // Typing ? releases two keys, the question mark and then Shift. If the second release closed the
  // panel, the help would vanish as soon as it opened.
  c.Form_KeyUp(Interrogation, 1);
  c.Form_KeyUp(Shift, 0);
  EXPECT_TRUE(AideOuverte());
  c.Form_KeyUp(Shift, 1);
  EXPECT_TRUE(AideOuverte());
}

TEST_F(AideTest, ClickClosesWithoutMovingTheFocus) {
  c.OuvrirAide();
  c.Focus = u"Aide";
  c.Aide_Click();
  EXPECT_TRUE(AideFermee());
  EXPECT_EQ(c.Focus, u"Aide");
}

// The sequence panel keeps its drawing through the panel's life; the scroll keys stay as they
// were.
TEST_F(AideTest, PanelsComeBackAsTheyWere) {
  // Thirty digits are too long for the panel, which brings up the scroll keys that the test
  // follows.
  c.Sequence = u"123456789012345678901234567890";
  c.AfficheSéquence();
  ASSERT_TRUE(c.Touche[34].Visible);
  const Panneau avant = c.Picture1[1];
  c.Form_KeyUp(F1, 0);
  EXPECT_TRUE(c.Touche[34].Visible);
  EXPECT_TRUE(c.Touche[35].Visible);
  c.Form_KeyUp(81, 0);  // Q
  EXPECT_EQ(c.Picture1[1], avant);
  EXPECT_TRUE(c.Touche[34].Visible);
}

}  // namespace
}  // namespace tabrelle
