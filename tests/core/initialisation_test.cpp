/*
 * Checks the calculator's state at start-up and after Initialisation, the reset of a calculation.
 * The start-up test reads a freshly loaded Banc; the others first fill the calculator with Salit,
 * then reset it and look at what was cleared, what was kept and what was noted in Depart.
 * ExpectCalculVide holds the definition of an empty calculation that start-up and reset share, so
 * a new field of the calculation belongs both there and in Salit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/banc.h"

namespace tabrelle::test {
namespace {

// No calculation under way: an empty sequence, a 0 shown, nothing being typed, no error.
void ExpectCalculVide(const Calculatrice& c) {
  EXPECT_EQ(c.Sequence, u"");
  EXPECT_EQ(c.DebutAffichage, 1);
  EXPECT_EQ(c.Valeur, 0);
  // The number is kept as text in both writings, decimal and mantissa with exponent; for zero the
  // exponent is empty, not "0".
  EXPECT_EQ(c.ChaineDecimale, u"0");
  EXPECT_EQ(c.ChaineMantisse, u"0");
  EXPECT_EQ(c.ChaineExposant, u"");
  EXPECT_FALSE(c.SaisieEnCours);
  EXPECT_FALSE(c.ExposantAttendu);
  EXPECT_FALSE(c.SaisieExposant);
  EXPECT_FALSE(c.Erreur);
  EXPECT_FALSE(c.ModeConstant);
  EXPECT_EQ(c.Constante, 0);
  EXPECT_EQ(c.Niveau, 0);
  EXPECT_EQ(c.SaisieNombre, u"");
}

TEST(Demarrage, LeavesAnEmptyCalculationAndAnEmptyMemory) {
  Banc b;
  const Calculatrice& c = b.c;
  ExpectCalculVide(c);
  EXPECT_EQ(c.Memoire, 0);
  EXPECT_EQ(c.Reponse, 0);
  EXPECT_EQ(c.Pi, std::acos(-1.0));
  // RM before any Min shows these texts: they must read as the memory's 0.
  EXPECT_EQ(c.MemoireDecimale, u"0");
  EXPECT_EQ(c.MemoireMantisse, u"0");
  EXPECT_EQ(c.MemoireExposant, u"");
  EXPECT_EQ(c.Label1[0].Tag, u"0");
  EXPECT_FALSE(c.Label1[1].Visible);
  EXPECT_FALSE(c.Label1[2].Visible);
  EXPECT_FALSE(c.LblAutorise.Visible);
  EXPECT_EQ(c.LblEcran[0].Alignment, 1);
  EXPECT_EQ(c.LblEcran[0].Caption, u"0");
  EXPECT_TRUE(c.LblEcran[0].Visible);
  EXPECT_FALSE(c.LblEcran[1].Visible);
  EXPECT_EQ(c.Touche[34].Tag, u"0");
  EXPECT_EQ(c.Touche[35].Tag, u"0");
  EXPECT_FALSE(c.Touche[34].Visible);
  EXPECT_FALSE(c.Touche[35].Visible);
  EXPECT_EQ(c.Focus, u"PictFocus");
}

// A calculator in the middle of everything: a constant calculation with an exponent being
// typed, an error, a drawn and scrolled sequence, a memory and an answer.
void Salit(Calculatrice& c) {
  // Each field that ExpectCalculVide checks gets a value other than its empty one, so a field the
  // reset left alone would fail the test.
  c.Sequence = u"K×  5×3X1";
  c.DebutAffichage = 4;
  c.Valeur = 15;
  // Both writings agree with Valeur: 15 is 1,5 times ten to the power 1.
  c.ChaineDecimale = u"15";
  c.ChaineMantisse = u"1,5";
  c.ChaineExposant = u"1";
  c.SaisieNombre = u"1";
  c.SaisieEnCours = true;
  c.ExposantAttendu = true;
  c.SaisieExposant = true;
  c.Erreur = true;
  c.ModeConstant = true;
  c.Constante = 5;
  // Six characters: K, ×, two spaces, 5 and ×, which leaves 3X1 as the part typed after the
  // prefix.
  c.LongueurPrefixe = 6;
  c.Niveau = 3;
  c.NoteDefilement(touche::DefileArriere);
  c.NoteDefilement(touche::DefileAvant);
  c.Touche[34].Visible = true;
  c.Touche[35].Visible = true;
  c.Label1[2].Visible = true;
  c.LblEcran[0].Alignment = 0;
  c.LblEcran[0].Caption = u"3";
  c.LblEcran[1].Alignment = 0;
  c.LblEcran[1].Caption = u"3";
  c.LblEcran[2].Visible = true;
  c.LblEcran[3].Visible = true;
  c.Picture1[1].Print(c.Mesure(), u"5");

  // From here on come the values the reset must leave alone.
  c.Memoire = 5;
  c.MemoireDecimale = u"5";
  c.MemoireMantisse = u"5";
  c.MemoireExposant = u"";
  c.Label1[1].Visible = true;
  // Differs from the memory's 5, so a mix-up between answer and memory would show in Depart.
  c.Reponse = 8;
  c.MantisseSaisie = 3;
  c.EnAttente[2][fonction::Cosinus].Position = 4;
  c.EnAttente[1][fonction::Sinus].Facteur = 2;
  c.SommeNiveau[0] = 7;
  c.LblAutorise.Visible = true;
}

TEST(Initialisation, ClearsTheCalculation) {
  Banc b;
  Calculatrice& c = b.c;
  Salit(c);
  c.Initialisation();

  ExpectCalculVide(c);
  // The prefix goes with the sequence: a length of 6 kept over an empty sequence would reach past
  // its end.
  EXPECT_EQ(c.LongueurPrefixe, 0u);
  EXPECT_EQ(c.Touche[34].Tag, u"0");
  EXPECT_EQ(c.Touche[35].Tag, u"0");
  EXPECT_FALSE(c.Touche[34].Visible);
  EXPECT_FALSE(c.Touche[35].Visible);
  EXPECT_FALSE(c.Label1[2].Visible);
  EXPECT_EQ(c.LblEcran[0].Alignment, 1);
  EXPECT_EQ(c.LblEcran[0].Caption, u"0");
  EXPECT_EQ(c.LblEcran[1].Alignment, 1);
  EXPECT_EQ(c.LblEcran[1].Caption, u"0");
  // Salit leaves the writing decimal, so the decimal panel is the one shown;
  // KeepsScientificWriting checks the opposite case.
  EXPECT_TRUE(c.LblEcran[0].Visible);
  EXPECT_FALSE(c.LblEcran[1].Visible);
  EXPECT_FALSE(c.LblEcran[2].Visible);
  EXPECT_FALSE(c.LblEcran[3].Visible);
  EXPECT_TRUE(c.Picture1[1].Dessin.empty());
}

TEST(Initialisation, KeepsMemoryAnswerIndicatorsAndLevelArrays) {
  Banc b;
  Calculatrice& c = b.c;
  Salit(c);
  c.Initialisation();

  EXPECT_EQ(c.Memoire, 5);
  EXPECT_EQ(c.MemoireDecimale, u"5");
  EXPECT_EQ(c.MemoireMantisse, u"5");
  EXPECT_TRUE(c.Label1[1].Visible);
  EXPECT_EQ(c.Reponse, 8);
  EXPECT_EQ(c.MantisseSaisie, 3);
  EXPECT_EQ(c.EnAttente[2][fonction::Cosinus].Position, 4);
  EXPECT_EQ(c.EnAttente[1][fonction::Sinus].Facteur, 2);
  EXPECT_EQ(c.SommeNiveau[0], 7);
  // Hiding the red dash is not the reset's work: it stays as Salit left it.
  EXPECT_TRUE(c.LblAutorise.Visible);
  EXPECT_EQ(c.Label1[0].Tag, u"0");
  EXPECT_EQ(c.Pi, std::acos(-1.0));
}

// The next calculation starts from the memory and answer as the reset found them.
TEST(Initialisation, NotesTheStartOfTheNextCalculation) {
  Banc b;
  Calculatrice& c = b.c;
  Salit(c);
  c.Initialisation();

  EXPECT_EQ(c.Depart.Memoire, 5);
  EXPECT_EQ(c.Depart.MemoireDecimale, u"5");
  EXPECT_EQ(c.Depart.MemoireMantisse, u"5");
  EXPECT_EQ(c.Depart.MemoireExposant, u"");
  EXPECT_TRUE(c.Depart.IndicateurMemoire);
  EXPECT_EQ(c.Depart.Reponse, 8);
}

TEST(Initialisation, KeepsScientificWriting) {
  Banc b;
  Calculatrice& c = b.c;
  // Set before Salit, which does not touch the writing mode, so the reset meets a filled
  // calculator that is in scientific writing.
  c.NoteModeScientifique(true);
  Salit(c);
  c.Initialisation();

  EXPECT_EQ(c.Label1[0].Tag, u"1");
  EXPECT_FALSE(c.LblEcran[0].Visible);
  EXPECT_TRUE(c.LblEcran[1].Visible);
  EXPECT_EQ(c.LblEcran[1].Caption, u"0");
}

}  // namespace
}  // namespace tabrelle::test
