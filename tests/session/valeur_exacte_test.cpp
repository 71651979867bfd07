// The exact value's panel in the session: F shows and hides it, it follows the keys while it
// is shown, F3 says it, and a paste that ends a calculation keeps the exact answer.
#include <gtest/gtest.h>

#include <string>

#include "platform/conversions.h"
#include "session/session.h"
#include "tests/support/alphabet_touches.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle {
namespace {

// Keys go through one Session, and the tests read both what each action returns and the panel the
// session keeps. Clicked keys feed the calculator, while F works as a shortcut on its press and F3
// acts on its release. Showing the panel, hiding it and typing build on each other, so the order
// of the steps within a test matters.
constexpr int ToucheF = 70, F3 = 114;

class ValeurExacteSessionTest : public ::testing::Test {
 protected:
  // Returns what the last key brought, so a check on Tape(u"#360") concerns the final 0 alone.
  Rendu Tape(std::u16string_view touches) {
    Rendu r;
    for (char16_t k : touches)
      r = s.Traite(Evenement(ClicTouche{test::IndexTouche(k)}));
    return r;
  }
  // Returns what the press brought; the release is sent too, so the key is up again before the
  // next call.
  Rendu F() {
    const Rendu r = s.Traite(AppuiTouche{"KeyF", CodeTouche{ToucheF, 0}});
    EXPECT_FALSE(s.Traite(LacherTouche{"KeyF", CodeTouche{ToucheF, 0}}).calcul)
        << "the release of the shortcut reaches the calculator";
    return r;
  }
  std::string Numerateur() const { return VersUtf8(s.PanneauValeurExacte().numerateur); }

  // Declared before s, whose initializer uses it: members are built in this order.
  test::MesureFixe mesure;
  Session s{mesure, EcranSysteme{15360, 11520}};
};

TEST_F(ValeurExacteSessionTest, FShowsThePanelWhichFollowsTheKeysOnlyWhileShown) {
  EXPECT_FALSE(s.ValeurExacteVisible());
  Tape(u"3/4+5/6=");
  // The calculation is finished, yet the panel stays empty because it is not shown.
  EXPECT_EQ(s.PanneauValeurExacte().forme, PanneauExact::Forme::Vide) << "work while hidden";

  const Rendu montre = F();
  EXPECT_EQ(montre.valeurExacteVisible, true);
  EXPECT_TRUE(montre.valeurExacte);
  ASSERT_EQ(montre.annonces.size(), 1u);
  // 3/4 + 5/6 is 9/12 + 10/12 = 19/12, or 1.58333…
  EXPECT_EQ(VersUtf8(montre.annonces[0]),
            "valeur exacte affichée : 19 sur 12 ; 1,58 puis 3 qui se répète");
  EXPECT_EQ(Numerateur(), "19");
  EXPECT_EQ(VersUtf8(s.PanneauValeurExacte().denominateur), "12");

  EXPECT_FALSE(Tape(u"×").valeurExacte) << "A× shows the answer, 19/12, again";
  EXPECT_TRUE(Tape(u"2").valeurExacte);
  EXPECT_EQ(Numerateur(), "2");
  // After # the earlier 2 is gone: the panel factors 360, not 2360.
  EXPECT_TRUE(Tape(u"#360").valeurExacte);
  EXPECT_EQ(VersUtf8(s.PanneauValeurExacte().facteurs), "360 = 2³ × 3² × 5");

  const Rendu cache = F();
  EXPECT_EQ(cache.valeurExacteVisible, false);
  ASSERT_EQ(cache.annonces.size(), 1u);
  EXPECT_EQ(VersUtf8(cache.annonces[0]), "valeur exacte fermée");
  Tape(u"#5");
  EXPECT_EQ(Numerateur(), "360") << "the hidden panel keeps what it last showed";
  // Showing the panel again brings it up to date, from the 360 it kept to the 5 typed while it was
  // hidden.
  EXPECT_EQ(s.Traite(ChoixValeurExacte{true}).valeurExacteVisible, true);
  EXPECT_EQ(Numerateur(), "5");
}

// F is a plain letter: while the help is shown it closes the help, as every key but Shift does.
TEST_F(ValeurExacteSessionTest, FWhileTheHelpIsShownClosesIt) {
  s.Traite(Evenement(RelacheClavier{112, 0}));  // F1
  ASSERT_TRUE(s.Calcul().AideOuverte());
  // F() cannot be used here, as it expects a release that does not reach the calculator; with the
  // help open, this one does.
  s.Traite(AppuiTouche{"KeyF", CodeTouche{ToucheF, 0}});
  EXPECT_TRUE(s.Traite(LacherTouche{"KeyF", CodeTouche{ToucheF, 0}}).calcul);
  EXPECT_FALSE(s.Calcul().AideOuverte());
  EXPECT_FALSE(s.ValeurExacteVisible());
  F();
  EXPECT_TRUE(s.ValeurExacteVisible());
}

TEST_F(ValeurExacteSessionTest, F3SaysTheExactValueShownOrNot) {
  Tape(u"3/4+5/6=");
  const Rendu r = s.Traite(Evenement(RelacheClavier{F3, 0}));
  ASSERT_FALSE(r.annonces.empty());
  // F3's own words are read from the end of the list, as others may come before them.
  EXPECT_EQ(VersUtf8(r.annonces.back()), "19 sur 12 ; 1,58 puis 3 qui se répète");
  Tape(u"#360=");
  EXPECT_EQ(VersUtf8(s.Traite(Evenement(RelacheClavier{F3, 0})).annonces.back()),
            "360 égale 2 puissance 3 fois 3 puissance 2 fois 5");
}

TEST_F(ValeurExacteSessionTest, APasteThatEndsACalculationKeepsTheExactAnswer) {
  // The second calculation starts from the answer A: 1/3 × 3 – 1 is exactly 0, where an answer cut
  // to 0.333 would leave –0.001.
  s.Traite(CollageTexte{u"1/3=*3-1="});
  EXPECT_EQ(VersUtf8(s.Calcul().Sequence), "A×3–1=");
  const TextesExacts t = TextesDe(s.Exacte());
  EXPECT_TRUE(t.Exacte);
  EXPECT_EQ(t.Numerateur, "0");
}

TEST_F(ValeurExacteSessionTest, EmptyUnderTheLock) {
  // The panel is shown first; hidden, it would be empty with or without the error.
  F();
  Tape(u"5/0=");
  EXPECT_TRUE(s.Calcul().Erreur);
  EXPECT_EQ(s.PanneauValeurExacte().forme, PanneauExact::Forme::Vide);
}

}  // namespace
}  // namespace tabrelle
