/*
 * Checks what a click on Label1 does: index 0 toggles between decimal and scientific writing or
 * refuses, while indices 1 and 2 leave the writing alone. Label1[0].Tag holds the writing in
 * force, and the keypad, the label's caption and the result panel must follow it. The tests set
 * Sequence and SaisieEnCours by hand, since the refusals hang on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/calculatrice.h"
#include "tests/ui/ui_support.h"

namespace tabrelle {
namespace {

struct Bascule {
  std::string nom;
  bool scientifique;  // the writing before the click
  bool saisie;        // a number is being typed
  const char16_t* sequence;
  int index;
  bool scientifiqueApres;
};

void PrintTo(const Bascule& b, std::ostream* os) {
  *os << b.nom;
}

void VersScientifique(Calculatrice& c) {
  c.Label1_Click(0);
  // A fatal failure leaves this helper only; the calling test goes on.
  ASSERT_EQ(c.Label1[0].Tag, u"1");
}

// The keypad and the label as each writing leaves them.
void VerifieEcriture(const Calculatrice& c, bool scientifique) {
  if (scientifique) {
    EXPECT_EQ(c.Label1[0].Tag, u"1");
    EXPECT_EQ(c.Label1[0].Caption, u"Écriture scientifique");
    // Key 33 gives up width when key 32 appears: its left edge goes from 816 to 1396 and its width
    // from 1176 to 600.
    EXPECT_TRUE(c.Touche[32].Visible);
    EXPECT_EQ(c.Touche[33].Caption, u"ENT↵");
    EXPECT_EQ(c.Touche[33].Left, 1396);
    EXPECT_EQ(c.Touche[33].Width, 600);
  } else {
    EXPECT_EQ(c.Label1[0].Tag, u"0");
    EXPECT_EQ(c.Label1[0].Caption, u"Écriture décimale");
    EXPECT_FALSE(c.Touche[32].Visible);
    EXPECT_EQ(c.Touche[33].Caption, u"ENT ↵");
    EXPECT_EQ(c.Touche[33].Left, 816);
    EXPECT_EQ(c.Touche[33].Width, 1176);
  }
  EXPECT_EQ(c.Touche[33].Top, 2469);
}

class BasculeEcriture : public ::testing::TestWithParam<Bascule> {};

TEST_P(BasculeEcriture, SwitchesOrRefuses) {
  const Bascule& b = GetParam();
  MesureRonde m;
  Calculatrice c(m);
  c.Form_Load();
  // Done while the sequence is empty and no number is being typed, otherwise the preparing click
  // could itself be refused.
  if (b.scientifique) VersScientifique(c);
  c.Sequence = b.sequence;
  c.SaisieEnCours = b.saisie;
  c.Focus = u"Touche(4)";
  c.Label1_Click(b.index);
  VerifieEcriture(c, b.scientifiqueApres);
  EXPECT_EQ(c.Focus, u"PictFocus");
  EXPECT_EQ(c.Sequence, b.sequence);
}

// In decimal writing, typing blocks the switch; in scientific writing an X in the sequence does,
// so 12 being typed passes and 5X3+ does not.
INSTANTIATE_TEST_SUITE_P(
    ModeSwitch, BasculeEcriture,
    ::testing::Values(
        Bascule{"decimal to scientific", false, false, u"", 0, true},
        Bascule{"decimal while typing is refused", false, true, u"12", 0, false},
        Bascule{"decimal with a finished number", false, false, u"12+", 0, true},
        Bascule{"scientific to decimal", true, false, u"", 0, false},
        Bascule{"scientific with a power of ten is refused", true, false, u"5X3+", 0, true},
        Bascule{"scientific while typing after X is refused", true, true, u"5X3", 0, true},
        Bascule{"scientific while typing without X", true, true, u"12", 0, false},
        Bascule{"memory indicator in decimal", false, false, u"", 1, false},
        Bascule{"approximation sign in decimal", false, false, u"", 2, false},
        Bascule{"memory indicator in scientific", true, false, u"", 1, true},
        Bascule{"approximation sign in scientific", true, false, u"", 2, true}));

TEST(ModeSwitch, TwoSwitchesGiveBackTheKeypadOfTheStart) {
  MesureRonde m;
  Calculatrice c(m);
  c.Form_Load();
  // Copies, so the comparison below is with the controls as they were before the clicks.
  const Bouton exposant = c.Touche[32], entree = c.Touche[33];
  const Etiquette libelle = c.Label1[0];
  c.Label1_Click(0);
  c.Label1_Click(0);
  EXPECT_EQ(c.Touche[32], exposant);
  EXPECT_EQ(c.Touche[33], entree);
  EXPECT_EQ(c.Label1[0], libelle);
}

// Once the power of ten has gone from the sequence, the switch back is accepted.
TEST(ModeSwitch, SwitchBackAcceptedOnceTheResetHasClearedX) {
  MesureRonde m;
  Calculatrice c(m);
  c.Form_Load();
  VersScientifique(c);
  c.Sequence = u"5X3";
  c.Label1_Click(0);
  VerifieEcriture(c, true);
  c.Initialisation();
  // This click gives decimal, so the reset has emptied the sequence without leaving scientific
  // writing.
  c.Label1_Click(0);
  VerifieEcriture(c, false);
}

// The result panel is shown again in the writing in force, even when the switch is refused.
TEST(ModeSwitch, RefreshesTheResultPanel) {
  MesureRonde m;
  Calculatrice c(m);
  c.Form_Load();
  c.Label1_Click(0);
  EXPECT_FALSE(c.LblEcran[0].Visible);
  EXPECT_TRUE(c.LblEcran[1].Visible);

  c.Label1_Click(0);
  c.SaisieEnCours = true;
  c.SaisieNombre = u"12";
  // Set wrong by hand: the refused click must still put panel 0 back and hide panel 2.
  c.LblEcran[0].Visible = false;
  c.LblEcran[2].Visible = true;
  c.Label1_Click(0);  // refused while typing
  VerifieEcriture(c, false);
  EXPECT_TRUE(c.LblEcran[0].Visible);
  EXPECT_FALSE(c.LblEcran[2].Visible);
  EXPECT_EQ(c.LblEcran[0].Caption, u"12");
}

}  // namespace
}  // namespace tabrelle
