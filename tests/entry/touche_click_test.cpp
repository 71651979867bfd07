// The frame every key goes through: the error lock, the scroll keys, the step after "=", the
// length limit and the indices that are no key.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/core/banc.h"

namespace tabrelle::test {
namespace {

// An error message is on the panel; the red dash is shown and the values are sentinels, so
// that an evaluation or an edit would show.
void MetEnErreur(Calculatrice& c) {
  c.Sequence = u"5/0=";
  c.Erreur = true;
  c.ChaineDecimale = u"Division ??";
  c.Valeur = 42;
  c.LblAutorise.Visible = true;
  c.Focus = u"Touche";
}

TEST(VerrouErreur, OnlyCorrectionClearAndScrollKeysPass) {
  for (int index = 0; index < NombreTouches; ++index) {
    SCOPED_TRACE("key " + std::to_string(index));
    Banc b;
    Calculatrice& c = b.c;
    MetEnErreur(c);
    c.Touche_Click(index);
    EXPECT_EQ(c.Focus, u"PictFocus");
    switch (index) {
      case touche::Correction:
        EXPECT_EQ(c.Sequence, u"5/0");
        EXPECT_FALSE(c.LblAutorise.Visible);
        break;
      case touche::Effacement:
        EXPECT_EQ(c.Sequence, u"");
        EXPECT_FALSE(c.Erreur);
        EXPECT_FALSE(c.LblAutorise.Visible);
        break;
      case touche::DefileArriere:
      case touche::DefileAvant:
        EXPECT_EQ(c.Sequence, u"5/0=");
        EXPECT_FALSE(c.LblAutorise.Visible);
        EXPECT_TRUE(c.Erreur);
        break;
      default:
        EXPECT_EQ(c.Sequence, u"5/0=");
        EXPECT_TRUE(c.LblAutorise.Visible);
        EXPECT_TRUE(c.Erreur);
        EXPECT_EQ(c.Valeur, 42) << "no evaluation runs under the lock";
        EXPECT_EQ(c.ChaineDecimale, u"Division ??");
    }
  }
}

TEST(VerrouErreur, ScrollKeysMoveALongSequenceUnderTheMessage) {
  Banc b;
  Calculatrice& c = b.c;
  b.Tape(std::string(40, '1') + "/0=");
  ASSERT_TRUE(c.Erreur);
  const int debut = c.DebutAffichage;
  ASSERT_GT(debut, 1) << "the drawing should have scrolled forward";
  c.Touche_Click(touche::DefileArriere);
  EXPECT_EQ(c.DebutAffichage, debut - 1);
  EXPECT_TRUE(c.Erreur);
  EXPECT_EQ(c.ChaineDecimale, u"Division ??");
}

// A refused key leaves the sequence as it was, and both panels are drawn from it again.
TEST(Queue, RefusedKeyIsStillEvaluated) {
  Banc b;
  Calculatrice& c = b.c;
  b.Tape("5+3=");
  c.LblEcran[0].Caption = u"?";
  c.Picture1[1].Cls();
  b.Tape("r");
  EXPECT_EQ(c.Sequence, u"5+3=");
  EXPECT_TRUE(c.LblAutorise.Visible);
  EXPECT_EQ(c.LblEcran[0].Caption, u"8");
  EXPECT_FALSE(c.Picture1[1].Dessin.empty());
}

TEST(IndexHorsClavier, DoesNothing) {
  for (int index : {-1, NombreTouches, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE("index " + std::to_string(index));
    Banc b;
    Calculatrice& c = b.c;
    b.Tape("5+");
    c.LblAutorise.Visible = true;
    c.Valeur = 42;
    c.Focus = u"Touche";
    c.Touche_Click(index);
    EXPECT_EQ(c.Sequence, u"5+");
    EXPECT_TRUE(c.LblAutorise.Visible);
    EXPECT_EQ(c.Valeur, 42);
    EXPECT_EQ(c.Focus, u"Touche");
  }
}

// A sequence far wider than the panel, drawn from its fifth character.
class Defilement : public ::testing::Test {
 protected:
  void SetUp() override {
    b.Tape(std::string(60, '1'));
    b.c.DebutAffichage = 5;
  }
  Banc b;
};

TEST_F(Defilement, BackMovesTheStartAndTheDrawingKeepsIt) {
  b.c.Touche_Click(touche::DefileArriere);
  EXPECT_EQ(b.c.DebutAffichage, 4);
  EXPECT_FALSE(b.c.LblAutorise.Visible);
}

TEST_F(Defilement, BackStopsAtTheFirstCharacter) {
  b.c.DebutAffichage = 1;
  b.c.Touche_Click(touche::DefileArriere);
  EXPECT_EQ(b.c.DebutAffichage, 1);
}

// Forward moves only while the last drawing ends less than one digit's width (100 twips
// here) before the right edge of the 2016-twip panel, or beyond it.
TEST_F(Defilement, ForwardMovesWhenTheDrawingReachesTheLastDigitWidth) {
  struct Cas {
    double finDessin;
    int debut;
  };
  for (const Cas& cas : {Cas{1915.5, 5}, Cas{1916, 6}, Cas{6000, 6}}) {
    SCOPED_TRACE("drawing ends at " + std::to_string(cas.finDessin));
    b.c.DebutAffichage = 5;
    b.c.Picture1[1].CurrentX = cas.finDessin;
    b.c.Touche_Click(touche::DefileAvant);
    EXPECT_EQ(b.c.DebutAffichage, cas.debut);
    EXPECT_EQ(b.c.Sequence, Texte(60, u'1'));
  }
}

TEST(ApresEgal, OperatorRestartsFromTheAnswerAndItsMemory) {
  for (int index : {touche::Multiplication, touche::Division, touche::Addition}) {
    SCOPED_TRACE("key " + std::to_string(index));
    Banc b;
    Calculatrice& c = b.c;
    b.Tape("5+3=");
    // As the evaluation of 5+3= would leave them, with a memory set before.
    c.Reponse = 8;
    c.Memoire = 2;
    c.MemoireDecimale = u"2";
    c.Touche_Click(index);
    EXPECT_EQ(c.Sequence, Texte(u"A") + Texte(1, Clavier[static_cast<std::size_t>(index)]));
    EXPECT_FALSE(c.LblAutorise.Visible);
    EXPECT_EQ(c.Depart.Reponse, 8);
    EXPECT_EQ(c.Depart.Memoire, 2);
    EXPECT_EQ(c.Depart.MemoireDecimale, u"2");
  }
}

// Each round of a constant calculation starts from the memory and answer of the calculation's
// own start: the operand's M+ took effect once, and the prefix's Ans reads the same answer,
// whatever the rounds in between.
TEST(ApresEgal, ConstantRoundsKeepTheStartOfTheCalculation) {
  Banc b;
  Calculatrice& c = b.c;
  b.Tape("5n××3=4=2=");
  EXPECT_EQ(b.Sequence(), "K×  5×2=");
  EXPECT_EQ(c.Memoire, 5);
  EXPECT_EQ(c.Reponse, 10);

  Banc d;
  d.Tape("5+3=//0=2");
  EXPECT_EQ(d.Sequence(), "K/ 1/A×2");
  EXPECT_FALSE(d.c.Erreur);
  d.Tape("=");
  EXPECT_EQ(d.c.Valeur, 0.25);
}

// Sequences near the length limit, built by hand and drawn from near their end so that the
// drawing stays short.
struct CasLimite {
  const char* nom;
  Texte debut;
  char16_t touche;
  std::size_t longueur;  // of the sequence after the key
  bool refus;
  bool modeConstant = false;
};

void PrintTo(const CasLimite& cas, std::ostream* os) {
  *os << cas.nom;
}

Texte Repete(std::u16string_view motif, std::size_t fois) {
  Texte t;
  for (std::size_t i = 0; i < fois; ++i)
    t += motif;
  return t;
}

class LongueurMax : public ::testing::TestWithParam<CasLimite> {};

TEST_P(LongueurMax, RefusesWhatWouldPassTheLimit) {
  const CasLimite& cas = GetParam();
  Banc b;
  Calculatrice& c = b.c;
  c.Sequence = cas.debut;
  c.DebutAffichage = static_cast<int>(cas.debut.size()) - 5;
  c.Touche_Click(IndexTouche(cas.touche));
  EXPECT_EQ(c.Sequence.size(), cas.longueur);
  if (cas.modeConstant) {
    EXPECT_EQ(c.Sequence.substr(0, 4), u"K×  ");
  } else if (cas.refus) {
    EXPECT_EQ(c.Sequence, cas.debut);
  }
  EXPECT_EQ(c.LblAutorise.Visible, cas.refus);
  EXPECT_EQ(c.ModeConstant, cas.modeConstant);
}

constexpr std::size_t Max = LongueurMaxSequence;
static_assert(Max == 32767);

INSTANTIATE_TEST_SUITE_P(
    Touches, LongueurMax,
    ::testing::Values(
        CasLimite{"DigitFillsTheLastPlace", Repete(u"1+", 16383), u'2', Max, false},
        CasLimite{"DigitPastTheLimit", Repete(u"1+", 16383) + u"1", u'2', Max, true},
        CasLimite{"OperatorPastTheLimit", Repete(u"1+", 16383) + u"1", u'+', Max, true},
        CasLimite{"SubtractionPastTheLimit", Repete(u"1+", 16383) + u"1", u'–', Max, true},
        CasLimite{"ParenthesisPastTheLimit", u"11+" + Repete(u"1+", 16382), u'(', Max, true},
        // The prefix of × adds four characters.
        CasLimite{"ConstantFillsTheLimit", u"11" + Repete(u"–1", 16380) + u"×", u'×', Max, true,
                  true},
        CasLimite{"ConstantPastTheLimit", u"11" + Repete(u"–1", 16381) + u"×", u'×', Max - 2, true},
        // The step after "=" shortens the sequence before the key is tested.
        CasLimite{"DigitAfterEqualStartsAgain", Repete(u"1+", 16382) + u"11=", u'7', 1, false},
        CasLimite{"OperatorAfterEqualRestartsFromAns", Repete(u"1+", 16382) + u"11=", u'×', 2,
                  false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tabrelle::test
