// The properties read back from the controls, named.
#include <gtest/gtest.h>

#include <functional>

#include "tests/core/banc.h"

namespace tabrelle::test {
namespace {

// fais brings a fresh calculator to the state; the four flags are then the answers expected of
// ModeScientifique, ResultatAffiche, DefilementDemande and AideOuverte, in that order.
struct Lecture {
  const char* nom;
  std::function<void(Banc&)> fais;
  bool scientifique, resultat, defilement, aide;
};

void PrintTo(const Lecture& l, std::ostream* os) {
  *os << l.nom;
}

class LectureTest : public ::testing::TestWithParam<Lecture> {};

TEST_P(LectureTest, NamesWhatTheControlsHold) {
  Banc b;
  GetParam().fais(b);
  const Calculatrice& c = b.c;
  EXPECT_EQ(c.ModeScientifique(), GetParam().scientifique);
  // Ties the named reading to the control that holds it, so that the two cannot drift apart.
  EXPECT_EQ(c.ModeScientifique(), c.Label1[0].Tag == u"1");
  EXPECT_EQ(c.ResultatAffiche(), GetParam().resultat);
  EXPECT_EQ(c.DefilementDemande(), GetParam().defilement);
  EXPECT_EQ(c.AideOuverte(), GetParam().aide);
}

// The loaded state reads false, true, false, false, and no row differs from it by more than one
// flag: typing 12 turns resultat off, and = turns it on again.
INSTANTIATE_TEST_SUITE_P(
    Etats, LectureTest,
    ::testing::Values(
        Lecture{"loaded", [](Banc&) {}, false, true, false, false},
        Lecture{"a number being typed", [](Banc& b) { b.Tape("12"); }, false, false, false, false},
        Lecture{"a result", [](Banc& b) { b.Tape("12="); }, false, true, false, false},
        Lecture{"scientific writing", [](Banc& b) { b.c.Label1_Click(0); }, true, true, false,
                false},
        Lecture{"decimal writing noted",
                [](Banc& b) {
                  // Scientific writing is turned on first, so the false expected here comes from
                  // the note and not from the loaded state.
                  b.c.Label1_Click(0);
                  b.c.NoteModeScientifique(false);
                },
                false, true, false, false},
        Lecture{"scroll key noted", [](Banc& b) { b.c.NoteDefilement(touche::DefileAvant); }, false,
                true, true, false},
        Lecture{"scroll forgotten",
                [](Banc& b) {
                  // A scroll is noted first, to give OublieDefilement something to clear.
                  b.c.NoteDefilement(touche::DefileArriere);
                  b.c.OublieDefilement();
                },
                false, true, false, false},
        Lecture{"help open", [](Banc& b) { b.c.OuvrirAide(); }, false, true, false, true}));

TEST(Defilement, BothScrollKeysShowTogether) {
  Banc b;
  for (bool visible : {true, false}) {
    b.c.MontreDefilement(visible);
    EXPECT_EQ(b.c.DefileArriereVisible(), visible);
    EXPECT_EQ(b.c.DefileAvantVisible(), visible);
    EXPECT_EQ(b.c.Touche[touche::DefileAvant].Visible, visible);
  }
}

}  // namespace
}  // namespace tabrelle::test
