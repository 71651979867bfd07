// The texts a screen reader says: driven by keys as a pupil types them, compared with what a
// French listener should hear.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/ui/ui_support.h"
#include "ui/parole.h"

namespace tabrelle {
namespace {

// One character a key: digits, , + - * / ( ) = as themselves, x for ×10^, r for √, c s t for
// the trigonometry, p for π, ² and ³, M Min, N M+, R RM, < correction, O AC, E the writing.
int IndexDe(char16_t k) {
  // Tape passes the number returned here straight to Touche_Click, so each one is the position of
  // a key in the calculator's key array. The plain digits 2 and 3 and the raised ² and ³ are
  // different characters with different keys. E has no case because Tape deals with it first,
  // through the label and not through a key.
  switch (k) {
    case u'7':
      return 15;
    case u'8':
      return 16;
    case u'9':
      return 17;
    case u'4':
      return 20;
    case u'5':
      return 21;
    case u'6':
      return 22;
    case u'1':
      return 25;
    case u'2':
      return 26;
    case u'3':
      return 27;
    case u'0':
      return 30;
    case u',':
      return 31;
    case u'+':
      return 28;
    case u'-':
      return 29;
    case u'*':
      return 23;
    case u'/':
      return 24;
    case u'(':
      return 18;
    case u')':
      return 19;
    case u'=':
      return 33;
    case u'x':
      return 32;
    case u'r':
      return 5;
    case u'²':
      return 6;
    case u'³':
      return 11;
    case u'c':
      return 7;
    case u's':
      return 8;
    case u't':
      return 9;
    case u'p':
      return 10;
    case u'M':
      return 0;
    case u'N':
      return 1;
    case u'R':
      return 2;
    case u'<':
      return 3;
    case u'O':
      return 4;
    default:
      // Below every real index, so the assertion in Tape stops at a mistyped character of a table
      // and names it.
      return -1;
  }
}

// A calculator on MesureRonde widths, loaded before each test. The tests that walk a table call
// SetUp again for each row on this same object, and several also type O or put the writing back,
// so that a row does not depend on the one before it.
class Parole : public ::testing::Test {
 protected:
  void SetUp() override { c.Form_Load(); }
  void Tape(std::u16string_view touches) {
    for (char16_t k : touches) {
      if (k == u'E') {
        c.Label1_Click(0);
        continue;
      }
      const int index = IndexDe(k);
      // A failed ASSERT returns from Tape only. The remaining keys are dropped, but the calling
      // test goes on to its own comparisons, so an unknown character may be followed by a second
      // failure.
      ASSERT_GE(index, 0) << "no key for " << VersUtf8(Texte(1, k));
      c.Touche_Click(index);
    }
  }
  // Declared before c because members are built in this order: the calculator receives m in its
  // constructor, and is destroyed before it.
  MesureRonde m;
  Calculatrice c{m};
};

struct CasTexte {
  const char16_t* touches;
  const char* resultat;  // UTF-8, as spoken
};

TEST_F(Parole, ResultIsOneNumberWithItsSignsInWords) {
  const CasTexte cas[] = {
      {u"", "0"},
      {u"7*6=", "42"},
      {u"1234567", "1234567"},          // shown "1 234 567"
      {u"13/3=", "environ 4,3333333"},  // shown "≈ 4,333 333 3"
      {u"0-6=", "moins 6"},             // shown "– 6"
      {u"0-1234,5=", "moins 1234,5"},
      {u"3,", "3 virgule"},  // a comma just typed
      {u"E3x8=", "3 fois 10 puissance 8"},
      {u"E2/3000=", "environ 6,6666667 fois 10 puissance moins 4"},
      {u"E5x", "5 fois 10 puissance"},  // the exponent awaited
      {u"E5x-", "5 fois 10 puissance moins"},
      {u"E12=", "1,2 fois 10 puissance 1"},
      {u"E5=", "5"},  // no power of ten shown for 10⁰
  };
  for (const CasTexte& k : cas) {
    SCOPED_TRACE(VersUtf8(k.touches));
    SetUp();
    // A click switches between the two writings. From decimal, the first click gives scientific
    // and the condition clicks back; from scientific, the first click already gives decimal and
    // the second is left out. Both ways end in decimal.
    c.Label1_Click(0);
    if (c.ModeScientifique()) c.Label1_Click(0);  // each row starts in decimal writing
    Tape(k.touches);
    EXPECT_EQ(VersUtf8(parole::Resultat(c)), k.resultat) << VersUtf8(c.LblEcran[0].Caption);
  }
}

// The panel's name in the accessible tree is its text as written, the hidden labels left out.
TEST_F(Parole, WrittenResultIsTheVisibleLabelsOnOneLine) {
  // Unlike the spoken result, this text keeps the signs of the screen: ≈, the en dash and the two
  // question marks stay, and the exponent's label follows ×10 after a blank, as in "3 ×10 8".
  const CasTexte cas[] = {
      {u"7*6=", "42"},       {u"1/3=", "≈ 0,333 333 3"}, {u"0-6=", "– 6"},
      {u"E3x8=", "3 ×10 8"}, {u"1/0=", "Division ??"},
  };
  for (const CasTexte& k : cas) {
    SCOPED_TRACE(VersUtf8(k.touches));
    SetUp();
    Tape(k.touches);
    EXPECT_EQ(VersUtf8(parole::ResultatEcrit(c)), k.resultat);
  }
}

TEST_F(Parole, ErrorsAreSaidInWordsAndStayOnScreen) {
  // Each row checks two texts for one error: the first screen label must keep its question marks
  // while the speech replaces them with a word. In the last row 99999999 × 10 is 999999990, one
  // digit longer than the number typed.
  const struct {
    const char16_t* touches;
    const char* affiche;
    const char* dit;
  } cas[] = {
      {u"1/0=", "Division ??", "Division impossible"},
      {u"r(0-4)=", "racine ??", "Racine impossible"},
      {u"t90=", "tangente ??", "Tangente impossible"},
      {u"99999999*10=", "Affichage ??", "Affichage impossible"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(VersUtf8(k.touches));
    SetUp();
    // After an error the other keys are locked and only repeat the message, as "error, then locked
    // keys" shows below. AC comes first so that the keys of this row are taken.
    Tape(u"O");
    Tape(k.touches);
    EXPECT_EQ(VersUtf8(c.LblEcran[0].Caption), k.affiche);
    EXPECT_EQ(VersUtf8(parole::Resultat(c)), k.dit);
  }
}

TEST(Message, OnlyATextEndingInQuestionMarksIsAnError) {
  const struct {
    const char16_t* affiche;
    const char* dit;
  } cas[] = {
      {u"angle ??", "Angle impossible"},
      {u" Parenthèse ?? ", "Parenthèse impossible"},
      {u"??", "??"},
      {u"42", "42"},
      {u"", ""},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(VersUtf8(k.affiche));
    EXPECT_EQ(VersUtf8(parole::Message(k.affiche)), k.dit);
  }
}

TEST_F(Parole, CalculationInWords) {
  // A calculation closed by = ends with "égale" and the result; an open one ends with "affiché"
  // and the number on the screen, so "2+3" gives 3 and not 5. With nothing typed only the result
  // is said. A doubled operator makes a constant: 5//10= is said as 1 divided by 5 times 10, which
  // is 2. The fifth row is 3 + 4 − 1 = 6.
  const CasTexte cas[] = {
      {u"2+3*(4-1)=", "2 plus 3 fois parenthèse 4 moins 1 fermez la parenthèse égale 11"},
      {u"2+3", "2 plus 3, affiché 3"},
      {u"", "0"},
      {u"1/0=", "1 divisé par 0 égale Division impossible"},
      {u"r9+2²-c0=", "racine carrée de 9 plus 2 au carré moins cosinus de 0 égale 6"},
      {u"2,5x-3*p=", "2,5 fois 10 puissance moins 3 fois pi égale environ 0,007854"},
      {u"5M+R=", "5 mettre en mémoire plus rappel de la mémoire égale 10"},
      {u"2**3=", "constante 2 fois 3 égale 6"},
      {u"5//10=", "constante 1 divisé par 5 fois 10 égale 2"},
  };
  for (const CasTexte& k : cas) {
    SCOPED_TRACE(VersUtf8(k.touches));
    SetUp();
    Tape(k.touches);
    EXPECT_EQ(VersUtf8(parole::Calcul(c)), k.resultat) << VersUtf8(c.Sequence);
  }
}

TEST_F(Parole, HelpLinesWithoutRulesOrAligningBlanks) {
  const std::vector<Texte> lignes = parole::LignesAide(c);
  // An ASSERT, because the fixed positions up to 11, front() and back() below would read outside a
  // shorter list.
  ASSERT_EQ(lignes.size(), 15u);
  EXPECT_EQ(lignes.front(), u"Utilisation du clavier");
  EXPECT_EQ(lignes[1], u"AC : Touche O");
  EXPECT_EQ(lignes[6], u"Racine carrée : Page suivante");
  EXPECT_EQ(lignes[7], u"Carré : Touche Page précédente");
  EXPECT_EQ(lignes[9], u"Fois 10 puissance : Touche X");
  EXPECT_EQ(lignes[10], u"Pi : P ; Ans : A");
  EXPECT_EQ(lignes[11], u"cos : C ; Acs : Alt+C");
  EXPECT_EQ(lignes.back(), u"Q : quitter l'aide");
  for (const Texte& l : lignes) {
    SCOPED_TRACE(VersUtf8(l));
    // These three checks run over the whole list, so they also cover the lines whose text is not
    // compared above.
    EXPECT_EQ(l.find(u'—'), Texte::npos);
    EXPECT_EQ(l.find(u"  "), Texte::npos);
    EXPECT_EQ(l.find(u'\r'), Texte::npos);
  }
}

// Shift steps through the help from its title, and after the last line starts again.
TEST_F(Parole, HelpSaidALineAtEachShift) {
  const std::vector<Texte> lignes = parole::LignesAide(c);
  std::size_t ligne = 0;
  // The count starts at 1 because position 0, the title, is said when the help opens.
  // LigneAideSuivante moves ligne forward itself and returns the line it lands on: with 15 lines,
  // the fifteenth call gives 15 % 15 = 0, the title again.
  for (std::size_t i = 1; i <= lignes.size(); ++i) {
    SCOPED_TRACE(i);
    const Texte dite = parole::LigneAideSuivante(c, ligne);
    EXPECT_EQ(ligne, i % lignes.size());
    EXPECT_EQ(VersUtf8(dite), VersUtf8(lignes[i % lignes.size()]));
  }
  // Code 16 is accepted with either state, 1 or 0. The state alone is not enough: the other codes
  // below are turned down although they also carry 1.
  EXPECT_TRUE(parole::DemandeLigneAide({16, 1}));
  EXPECT_TRUE(parole::DemandeLigneAide({16, 0}));
  for (int code : {112, 17, 18, 40, 188})
    EXPECT_FALSE(parole::DemandeLigneAide({code, 1})) << code;
}

// The wording puts what the pupil must do before the colon and the reason after it, so that it is
// heard even if the speech is cut short. Without a reason only the general "Touche refusée" is
// left.
TEST(Refus, TheFixComesFirst) {
  const struct {
    RaisonRefus raison;
    const char* dit;
  } cas[] = {
      {RaisonRefus::Aucune, "Touche refusée"},
      {RaisonRefus::NegatifApresProduit, "Une parenthèse d'abord : nombre négatif refusé"},
      {RaisonRefus::VirguleEnTrop, "Une seule virgule par nombre : refusée"},
      {RaisonRefus::ParenthesesMaximum, "Fermez-en une d'abord : 15 parenthèses ouvertes"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.dit);
    EXPECT_EQ(VersUtf8(parole::Refus(k.raison)), k.dit);
  }
}

TEST(DemandeLectureCalcul, OnlyF2AloneThatNoKeyRowUses) {
  EXPECT_TRUE(parole::DemandeLectureCalcul(113, 0));
  // One state bit at a time: any of them with F2 must leave the key to other uses.
  for (int shift : {1, 2, 4})
    EXPECT_FALSE(parole::DemandeLectureCalcul(113, shift)) << shift;
  // Among these, 112 is the help key and sits right beside 113.
  for (int code : {112, 114, 76, 13})
    EXPECT_FALSE(parole::DemandeLectureCalcul(code, 0)) << code;
}

// Keys typed first, then one event, and what is said after that event.
struct Etape {
  // Typed before the first reading is taken, so what these keys would have said is not part of
  // dit.
  const char16_t* avant;
  char16_t evenement;  // a key as in Tape; '?' is F1 (the help), '!' any other key release
  // The texts in the order they are heard; an empty list means that nothing must be said.
  std::vector<const char*> dit;
  bool echo = false;  // typed on the keyboard, which the screen reader echoes
};

// The steps of a row go on with the same calculator. In the row of operators, 2 × cos 60 is 2 ×
// 0.5, so the + that closes the product says "plus" and then "1". With echo the word "plus" is
// left to the screen reader: after 2*3, a typed + says "6" alone, a clicked one "plus" and "6".
TEST_F(Parole, WhatIsSaidAfterEachEvent) {
  const struct {
    const char* nom;
    std::vector<Etape> etapes;
  } cas[] = {
      // The digits and "+" are the screen reader's own echo; the number is on the panel.
      {"digits and plus typed not said again",
       {{u"", u'4', {}, true},
        {u"", u'2', {}, true},
        {u"", u'+', {}, true},
        {u"", u'3', {}, true},
        {u"", u'*', {"fois"}, true}}},
      {"plus typed after a product says its value alone", {{u"2*3", u'+', {"6"}, true}}},
      {"digits clicked said", {{u"", u'4', {"4"}}, {u"", u'2', {"42"}}}},
      {"operators and functions in words",
       {{u"", u'2', {"2"}},
        {u"", u'*', {"fois"}},
        {u"", u'c', {"cosinus de"}},
        {u"", u'6', {}, true},
        {u"", u'0', {}, true},
        {u"", u'+', {"plus", "1"}},
        {u"", u'(', {"parenthèse"}},
        {u"", u'r', {"racine carrée de"}}}},
      {"an operator after an operator's result", {{u"2*3", u'+', {"plus", "6"}}}},
      {"ENT with the same value", {{u"", u'5', {"5"}}, {u"", u'=', {"5"}}}},
      {"correction says what it took",
       {{u"2*", u'<', {"effacé : fois"}},
        {u"", u'<', {"effacé : 2", "0"}},
        {u"3,", u'<', {"effacé : virgule", "3"}},
        {u"O2+3=", u'<', {"effacé : égale", "3"}}}},
      {"refused twice",
       {{u"2*", u')', {"Aucune parenthèse ouverte : refusé"}},
        {u"", u')', {"Aucune parenthèse ouverte : refusé"}}}},
      {"refused, for another reason",
       {{u"2*", u'-', {"Une parenthèse d'abord : nombre négatif refusé"}}}},
      {"the refusal recalled with the result",
       {{u"2*-3", u'=', {"6", "Attention, touche moins refusée dans ce calcul"}},
        {u"", u'5', {}, true},
        {u"", u'=', {"5"}}}},
      {"ENT after ENT", {{u"5=", u'=', {"Résultat dans Ans : tapez un nouveau calcul", "0"}}}},
      {"error, then locked keys",
       {{u"1/0", u'=', {"Division impossible"}},
        {u"", u'7', {"Division impossible"}},
        {u"", u'O', {"0"}}}},
      {"memory on and off",
       {{u"3", u'M', {"mettre en mémoire", "mémoire"}},
        {u"O0", u'M', {"mettre en mémoire", "mémoire vide"}}}},
      {"writing", {{u"", u'E', {"Écriture scientifique"}}, {u"", u'E', {"Écriture décimale"}}}},
      {"writing switched with its value",
       {{u"E2/3=", u'E', {"Écriture décimale", "environ 0,6666667"}}}},
      {"help",
       {{u"12",
         u'?',
         {"Utilisation du clavier", "Maj : ligne suivante ; une autre touche ferme l'aide"}},
        {u"", u'!', {"12"}}}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    SetUp();
    // Empties what the row before left, an error included, before the first reading.
    Tape(u"O");
    for (const Etape& e : k.etapes) {
      SCOPED_TRACE(VersUtf8(Texte(1, e.evenement)));
      Tape(e.avant);
      // Annonces works from the difference between two readings, so this one must fall after the
      // preparing keys and before the event. Taken later, it would already hold the change and
      // there would be nothing to announce.
      const parole::Releve avant = parole::Observe(c);
      if (e.evenement == u'?')
        c.Form_KeyUp(112, 0);
      else if (e.evenement == u'!')
        c.Form_KeyUp(70, 0);
      else
        Tape(Texte(1, e.evenement));
      std::vector<std::string> dits;
      for (const Texte& t : parole::Annonces(avant, parole::Observe(c), c, e.echo))
        dits.push_back(VersUtf8(t));
      // Joined, so that a failure reads as what was heard.
      const auto joint = [](const auto& textes) {
        std::string j;
        // The separator goes in front of every text once j holds something: "plus" and "6" give
        // "plus | 6", and an empty list gives an empty string. The lambda is generic because one
        // list holds std::string and the other const char*.
        for (const auto& t : textes)
          j += std::string(j.empty() ? "" : " | ") + t;
        return j;
      };
      EXPECT_EQ(joint(dits), joint(e.dit));
    }
  }
}

}  // namespace
}  // namespace tabrelle
