/*
 * Checks what ActualiseEcran makes of the calculator's state: the label of each mode, the x10 with
 * its exponent, and the approximation sign. Each table row is first turned into a state by
 * Prepare, which sets the mode, fills the labels with known values and then imitates a result, an
 * error or a number being typed. The test redraws the panel and compares it with the row, once
 * with the sign hidden before and once with it shown. Two further tests follow the label of the
 * other mode and a change of mode with no new evaluation.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculatrice_fixe.h"
#include "numbers/affichage.h"

namespace tabrelle {
namespace {

using test::Vu;

enum class Etat { Resultat, Erreur, Saisie, AttenteExposant, SaisieExposant };

struct Ecran {
  const char* nom;
  bool scientifique;
  Etat etat;
  // The typing and exponent states do not read this field, and their rows pass 0.
  double valeur;         // Resultat: the value computed; Erreur: the value before the error
  std::string saisie;    // SaisieNombre, or the error message
  std::string libelle;   // caption of the mode's label ("" while it keeps its caption)
  // In the rows it is 1 for results and errors and 0 for a number being typed; in the exponent
  // states it is 1 in scientific mode and 0 in decimal mode.
  int alignement;        // of the mode's label
  bool puissance;        // x10 and the exponent shown
  std::string exposant;  // caption of the exponent label when shown
  Vu signe;
};

void PrintTo(const Ecran& e, std::ostream* os) {
  *os << e.nom;
}

// Prepare puts this caption in both mode labels, so a row with an empty libelle can check that the
// redraw left the caption alone.
const Texte LibelleAvant = u"5";

class ActualiseEcranTest : public ::testing::TestWithParam<Ecran>,
                           protected test::AvecCalculatrice {
 protected:
  // Puts the calculator in the row's state as the evaluation leaves it, with the
  // approximation sign as it stood before the display.
  void Prepare(const Ecran& e, bool signeAvant) {
    // The mode must be set before any value is noted, since it decides which writing, decimal or
    // scientific, sets the approximation sign.
    Mode(e.scientifique);
    c.LblEcran[0].Caption = c.LblEcran[1].Caption = LibelleAvant;
    c.LblEcran[0].Alignment = c.LblEcran[1].Alignment = 0;
    // A caption no row expects: where x10 is shown with an empty exponent, as for 12.5 typed in
    // scientific mode, the redraw must have cleared it.
    c.LblEcran[3].Caption = u"?";
    c.Label1[2].Visible = signeAvant;
    // The same calculator serves both passes of a row, so flags from the first must be cleared.
    // With 1e100, for instance, noting the value sets Erreur.
    c.Erreur = c.SaisieEnCours = c.ExposantAttendu = c.SaisieExposant = false;
    switch (e.etat) {
      case Etat::Resultat:
        c.Label1[2].Visible = false;  // hidden at the start of every evaluation
        c.Valeur = e.valeur;
        NoteValeursAffichees(c, ActualiseValeursaffichées(c.Valeur));
        break;
      case Etat::Erreur:
        c.Valeur = e.valeur;
        // The value from before the error is noted first, so its exponent text is still there when
        // the error is displayed: 80 leaves the exponent 1, and the panel must still show no x10.
        NoteValeursAffichees(c, ActualiseValeursaffichées(c.Valeur));
        // Noting the previous value may have changed the sign, so it is put back to the state the
        // row starts from.
        c.Label1[2].Visible = signeAvant;
        c.Erreur = true;
        // The message replaces the texts of both modes but not ChaineExposant, which keeps the
        // exponent of the previous value.
        c.ChaineDecimale = c.ChaineMantisse = DepuisUtf8(e.saisie);
        break;
      case Etat::Saisie:
        c.SaisieEnCours = true;
        c.SaisieNombre = DepuisUtf8(e.saisie);
        break;
      case Etat::AttenteExposant:
      case Etat::SaisieExposant:
        c.SaisieEnCours = true;
        (e.etat == Etat::AttenteExposant ? c.ExposantAttendu : c.SaisieExposant) = true;
        // In these states the text is the exponent and not the number: -12 is expected in the
        // exponent label as typed, with a plain hyphen, whereas a computed exponent is written
        // with a dash, as in – 4.
        c.SaisieNombre = DepuisUtf8(e.saisie);
        break;
    }
  }
};

TEST_P(ActualiseEcranTest, Panneau) {
  const Ecran& e = GetParam();
  // A sign that is kept can only be told from one that is set by starting from both visibilities.
  for (bool signeAvant : {false, true}) {
    SCOPED_TRACE(signeAvant ? "sign shown before" : "sign hidden before");
    Prepare(e, signeAvant);
    c.ActualiseEcran();
    // LblEcran[0] is the label of decimal mode and LblEcran[1] that of scientific mode; 2 and 3
    // are the x10 and its exponent.
    const Etiquette& libelle = c.LblEcran[e.scientifique ? 1 : 0];
    const Etiquette& autre = c.LblEcran[e.scientifique ? 0 : 1];
    EXPECT_TRUE(libelle.Visible);
    EXPECT_FALSE(autre.Visible);
    if (e.libelle.empty()) {
      EXPECT_EQ(libelle.Caption, LibelleAvant);
    } else {
      EXPECT_EQ(test::U8(libelle.Caption), e.libelle);
    }
    EXPECT_EQ(libelle.Alignment, e.alignement);
    EXPECT_EQ(c.LblEcran[2].Visible, e.puissance);
    EXPECT_EQ(c.LblEcran[3].Visible, e.puissance);
    // The caption of a hidden exponent label is not compared, so rows without x10 leave exposant
    // empty whatever the label holds.
    if (e.puissance) {
      EXPECT_EQ(test::U8(c.LblEcran[3].Caption), e.exposant);
    }
    // For a result, Prepare has already hidden the sign, so Garde means hidden there even when
    // signeAvant is true; in the other states it means the visibility from before.
    const bool signe =
        e.etat == Etat::Resultat && e.signe == Vu::Garde ? false : test::Apres(e.signe, signeAvant);
    EXPECT_EQ(c.Label1[2].Visible, signe);
  }
}

constexpr bool Dec = false, Sci = true;

INSTANTIATE_TEST_SUITE_P(
    Bords, ActualiseEcranTest,
    ::testing::ValuesIn(std::vector<Ecran>{
        {"decimal result 1/3", Dec, Etat::Resultat, 1.0 / 3, "", "0,333 333 3", 1, false, "",
         Vu::Montre},
        {"decimal result 12.5", Dec, Etat::Resultat, 12.5, "", "12,5", 1, false, "", Vu::Cache},
        {"scientific result 12345.678", Sci, Etat::Resultat, 12345.678, "", "1,2345678", 1, true,
         "4", Vu::Cache},
        {"scientific result 2", Sci, Etat::Resultat, 2, "", "2", 1, false, "", Vu::Cache},
        {"scientific result 0", Sci, Etat::Resultat, 0, "", "0", 1, false, "", Vu::Cache},
        {"scientific result 0.5", Sci, Etat::Resultat, 0.5, "", "5", 1, true, "– 1", Vu::Cache},
        {"scientific error after 8 / 0", Sci, Etat::Erreur, 8, "Division ??", "Division ??", 1,
         false, "", Vu::Garde},
        {"decimal typing 12.", Dec, Etat::Saisie, 0, "12.", "12,", 0, false, "", Vu::Cache},
        {"decimal typing 12.5", Dec, Etat::Saisie, 0, "12.5", "12,5", 0, false, "", Vu::Cache},
        {"decimal typing 0.123456789", Dec, Etat::Saisie, 0, "0.123456789", "0,123 456 8", 0, false,
         "", Vu::Montre},
        {"decimal typing 123456789", Dec, Etat::Saisie, 0, "123456789", "Affichage ??", 0, false,
         "", Vu::Montre},
        {"scientific typing 12.5", Sci, Etat::Saisie, 0, "12.5", "12,5", 0, true, "", Vu::Cache},
        {"scientific typing 1.5", Sci, Etat::Saisie, 0, "1.5", "1,5", 0, false, "", Vu::Cache},
        {"decimal exponent entry -1", Dec, Etat::SaisieExposant, 0, "-1", "", 0, true, "-1",
         Vu::Garde},
        {"scientific exponent awaited", Sci, Etat::AttenteExposant, 0, "", "", 1, true, "",
         Vu::Garde},
        // Further states.
        {"scientific error with a non-zero exponent before", Sci, Etat::Erreur, 80, "racine ??",
         "racine ??", 1, false, "", Vu::Garde},
        {"decimal error", Dec, Etat::Erreur, 8, "Division ??", "Division ??", 1, false, "",
         Vu::Garde},
        {"scientific result out of range", Sci, Etat::Resultat, 1e100, "", "Affichage ??", 1, false,
         "", Vu::Garde},
        {"decimal result too small for the scientific range", Dec, Etat::Resultat, 1e-120, "", "0",
         1, false, "", Vu::Garde},
        {"scientific result -0.000123", Sci, Etat::Resultat, -0.000123, "", "– 1,23", 1, true,
         "– 4", Vu::Cache},
        {"scientific result tan 45", Sci, Etat::Resultat, 0.9999999999999999, "", "1", 1, false, "",
         Vu::Cache},
        {"scientific result 0.3/3", Sci, Etat::Resultat, 0.3 / 3, "", "1", 1, true, "– 1",
         Vu::Cache},
        {"decimal result 100000000", Dec, Etat::Resultat, 1e8, "", "Affichage ??", 1, false, "",
         Vu::Garde},
        {"scientific result 100000000", Sci, Etat::Resultat, 1e8, "", "1", 1, true, "8", Vu::Cache},
        {"scientific typing 0.", Sci, Etat::Saisie, 0, "0.", "0,", 0, false, "", Vu::Cache},
        {"scientific typing 0.05", Sci, Etat::Saisie, 0, "0.05", "0,05", 0, true, "", Vu::Cache},
        {"scientific typing 123456789", Sci, Etat::Saisie, 0, "123456789", "Affichage ??", 0, true,
         "", Vu::Montre},
        {"scientific typing 3.14159265358979 (pi)", Sci, Etat::Saisie, 0, "3.14159265358979",
         "3,141 592 7", 0, false, "", Vu::Montre},
        {"decimal typing -3", Dec, Etat::Saisie, 0, "-3", "– 3", 0, false, "", Vu::Cache},
        {"decimal typing 1E+20", Dec, Etat::Saisie, 0, "1E+20", "Affichage ??", 0, false, "",
         Vu::Montre},
        {"scientific typing past the double range", Sci, Etat::Saisie, 0, std::string(400, '9'),
         "Affichage ??", 0, true, "", Vu::Montre},
        {"scientific exponent entry -12", Sci, Etat::SaisieExposant, 0, "-12", "", 1, true, "-12",
         Vu::Garde},
        {"decimal exponent awaited", Dec, Etat::AttenteExposant, 0, "", "", 0, true, "", Vu::Garde},
    }));

// The label of the other mode is hidden but gets its caption and alignment all the same.
TEST(ActualiseEcranAutreMode, LibelleCacheAJour) {
  test::AvecCalculatrice a;
  a.Mode(false);
  a.c.Valeur = 12345.678;
  // All three texts are written whatever the mode, which is what lets the hidden scientific label
  // receive 1,2345678 here.
  NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
  a.c.ActualiseEcran();
  EXPECT_EQ(test::U8(a.c.LblEcran[1].Caption), "1,2345678");
  EXPECT_EQ(a.c.LblEcran[1].Alignment, 1);
  // The value has the exponent 4, but a result shown in decimal mode has no x10.
  EXPECT_FALSE(a.c.LblEcran[3].Visible);

  a.Mode(true);
  a.c.SaisieEnCours = true;
  a.c.SaisieNombre = u"1234.5";
  a.c.ActualiseEcran();
  EXPECT_EQ(test::U8(a.c.LblEcran[0].Caption), "1 234,5");
  // The result drawn before had set the alignment to 1, so typing must bring it back to 0 on the
  // hidden label too.
  EXPECT_EQ(a.c.LblEcran[0].Alignment, 0);
  EXPECT_EQ(a.c.LblEcran[3].Caption, u"");
}

// A change of mode alone redraws the panel without recomputing the approximation sign.
TEST(ActualiseEcranAutreMode, ChangementDeModeGardeLeSigne) {
  test::AvecCalculatrice a;
  a.Mode(false);
  a.c.Label1[2].Visible = false;
  a.c.Valeur = 0.12345678;  // nine digits in decimal writing, eight in scientific writing
  // In decimal mode the value is rounded to 0,123 456 8, so the sign is shown.
  NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
  a.c.ActualiseEcran();
  // The test stops here if the sign is hidden, since finding it kept after the change of mode
  // would then prove nothing.
  ASSERT_TRUE(a.c.Label1[2].Visible);
  // The values are deliberately not noted again after this: the scientific writing holds all eight
  // digits and would hide the sign.
  a.Mode(true);
  a.c.ActualiseEcran();
  EXPECT_TRUE(a.c.Label1[2].Visible);
  EXPECT_EQ(test::U8(a.c.LblEcran[1].Caption), "1,2345678");
  EXPECT_TRUE(a.c.LblEcran[3].Visible);
  EXPECT_EQ(test::U8(a.c.LblEcran[3].Caption), "– 1");
}

}  // namespace
}  // namespace tabrelle
