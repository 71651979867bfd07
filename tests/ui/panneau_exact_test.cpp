// The exact value's panel: what it draws and what it says, for the lessons' examples.
#include <gtest/gtest.h>

#include "platform/conversions.h"
#include "ui/panneau_exact.h"

namespace tabrelle {
namespace {

std::string U8(const Texte& t) {
  return VersUtf8(t);
}

// Value and sequence are given apart and must agree: 2/3 goes with 84/126=, since the value alone
// no longer holds the 84 and 126 that the division and PGCD lines show.
ReponseExacte Reponse(std::int64_t num, std::int64_t den, const char16_t* sequence) {
  return DecritValeur(ValeurExacte(Rationnel(GrandEntier(num), GrandEntier(den))), sequence);
}

struct Cas {
  const char* nom;
  ReponseExacte reponse;
  // The fraction's sign is kept here and not in numerateur: –27 gives true and "27". decimale
  // carries its own sign, as –1/3 shows.
  bool negatif;
  const char* numerateur;
  const char* denominateur;
  const char* decimale;
  // The repeating digits only; decimale holds what precedes them, so 19/12 = 1,58333… splits into
  // 1,58 and 3.
  const char* periode;
  const char* facteurs;
  // Filled where the sequence is a single division of integers; 3/4+5/6= leaves it empty.
  const char* division;
  const char* simplification;
  const char* parole;
};

// The division line keeps the remainder from 0 up to the divisor, so –1 by 3 gives quotient –1 and
// remainder 2, since 3 × (–1) + 2 = –1. The PGCD line starts from the typed operands: 84 = 42 × 2
// and 126 = 42 × 3, hence 2/3 and PGCD 42.
TEST(PanneauExactTest, DrawsAndSaysTheExactValue) {
  const Cas cas[] = {
      {"fraction", Reponse(19, 12, u"3/4+5/6="), false, "19", "12", "1,58", "3", "", "", "",
       "19 sur 12 ; 1,58 puis 3 qui se répète"},
      {"periode_seule", Reponse(-1, 3, u"–1/3="), true, "1", "3", "–0,", "3", "",
       "–1 = 3 × (–1) + 2 : quotient –1, reste 2", "–1/3 est irréductible, PGCD 1",
       "moins 1 sur 3 ; moins 0, puis 3 qui se répète ; moins 1 égale 3 fois moins 1 plus 2 : "
       "quotient moins 1, reste 2 ; moins 1 sur 3 est irréductible, PGCD 1"},
      {"finie", Reponse(3, 8, u"0,375"), false, "3", "8", "0,375", "", "", "", "",
       "3 sur 8 ; 0,375"},
      {"decomposition", Reponse(360, 1, u"360"), false, "360", "", "", "", "360 = 2³ × 3² × 5", "",
       "", "360 égale 2 puissance 3 fois 3 puissance 2 fois 5"},
      {"premier", Reponse(97, 1, u"97="), false, "97", "", "", "", "97 est un nombre premier", "",
       "", "97 est un nombre premier"},
      {"negatif", Reponse(-27, 1, u"–27="), true, "27", "", "", "", "–27 = –3³", "", "",
       "moins 27 égale moins 3 puissance 3"},
      {"un", Reponse(1, 1, u"1"), false, "1", "", "", "", "", "", "", "1"},
      {"euclide", Reponse(17, 5, u"17/5="), false, "17", "5", "3,4", "", "",
       "17 = 5 × 3 + 2 : quotient 3, reste 2", "17/5 est irréductible, PGCD 1",
       "17 sur 5 ; 3,4 ; 17 égale 5 fois 3 plus 2 : quotient 3, reste 2 ; 17 sur 5 est "
       "irréductible, PGCD 1"},
      {"pgcd", Reponse(2, 3, u"84/126="), false, "2", "3", "0,", "6", "",
       "84 = 126 × 0 + 84 : quotient 0, reste 84", "84/126 = 2/3, PGCD 42",
       "2 sur 3 ; 0, puis 6 qui se répète ; 84 égale 126 fois 0 plus 84 : quotient 0, reste 84 "
       "; 84 sur 126 égale 2 sur 3, PGCD 42"},
      {"quotient_entier", Reponse(2, 1, u"84/42"), false, "2", "", "", "",
       "2 est un nombre premier", "84 = 42 × 2 + 0 : quotient 2, reste 0", "84/42 = 2, PGCD 42",
       "2 est un nombre premier ; 84 égale 42 fois 2 plus 0 : quotient 2, reste 0 ; 84 sur 42 "
       "égale 2, PGCD 42"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const PanneauExact p = DecritPanneau(c.reponse);
    // Whole numbers take this form too, with an empty denominateur.
    EXPECT_EQ(p.forme, PanneauExact::Forme::Fraction);
    EXPECT_EQ(p.negatif, c.negatif);
    EXPECT_EQ(U8(p.numerateur), c.numerateur);
    EXPECT_EQ(U8(p.denominateur), c.denominateur);
    EXPECT_EQ(U8(p.decimale), c.decimale);
    EXPECT_EQ(U8(p.periode), c.periode);
    EXPECT_EQ(U8(p.facteurs), c.facteurs);
    EXPECT_EQ(U8(p.division), c.division);
    EXPECT_EQ(U8(p.simplification), c.simplification);
    EXPECT_EQ(U8(ParoleExacte(c.reponse)), c.parole);
  }
}

TEST(PanneauExactTest, ASentenceWhenTheValueIsNoFractionAndNothingUnderTheLock) {
  using N = ValeurExacte::Nature;
  for (N n : {N::Irrationnelle, N::Inconnue, N::TropGrande, N::Indefinie}) {
    const ReponseExacte r = DecritValeur(ValeurExacte::De(n), u"p");
    const PanneauExact p = DecritPanneau(r);
    EXPECT_EQ(p.forme, PanneauExact::Forme::Phrase);
    EXPECT_FALSE(p.phrase.empty());
    // For these natures the spoken text is the drawn sentence itself, word for word.
    EXPECT_EQ(ParoleExacte(r), p.phrase);
    EXPECT_TRUE(p.numerateur.empty());
  }
  EXPECT_EQ(U8(DecritPanneau(DecritValeur(ValeurExacte::De(N::Irrationnelle), u"Ö2")).phrase),
            "Ce nombre n'est pas rationnel : il ne s'écrit pas comme une fraction.");
  // A default answer, with no value described, gives the empty form.
  EXPECT_EQ(DecritPanneau(ReponseExacte{}).forme, PanneauExact::Forme::Vide);
}

TEST(PanneauExactTest, TheLongWritingEndsWithItsEllipsis) {
  // The digits of 1/97 repeat after 96 places, more than the 62 characters of decimale can hold,
  // so suite is set and no period is marked.
  const PanneauExact p = DecritPanneau(Reponse(1, 97, u"1/97"));
  EXPECT_TRUE(p.suite);
  EXPECT_TRUE(p.periode.empty());
  EXPECT_EQ(p.decimale.size(), 62u);
  // These 12 characters are ASCII, so cutting by bytes splits no UTF-8 sequence.
  EXPECT_EQ(U8(p.Ecrit()).substr(0, 12), "1/97 ; 0,010");
  EXPECT_NE(U8(ParoleExacte(Reponse(1, 97, u"1/97"))).find("et ainsi de suite"), std::string::npos);
}

// Code 70 is F and is refused with either modifier tried here; 114 is F3, and its neighbour 113,
// F2, must not be taken for it.
TEST(PanneauExactTest, FAloneShowsItAndF3SaysIt) {
  EXPECT_TRUE(BasculeValeurExacte(70, 0));
  EXPECT_FALSE(BasculeValeurExacte(70, 1));
  EXPECT_FALSE(BasculeValeurExacte(70, 2));
  EXPECT_TRUE(DemandeLectureExacte(114, 0));
  EXPECT_FALSE(DemandeLectureExacte(113, 0));
}

}  // namespace
}  // namespace tabrelle
