// The session around the calculator, as every front end drives it: clicks, keys pressed and let
// go, shortcuts and pastes in; the display, the hint, what is said, the clipboard and the
// window's state out. The words are ui/'s: the rows name them through its functions.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/conversions.h"
#include "session/session.h"
#include "tests/support/alphabet_touches.h"
#include "tests/support/mesure_fixe.h"
#include "ui/indices.h"
#include "ui/parole.h"

namespace tabrelle {
namespace {

// One step of a row: the keypad keys that type `touches` clicked one by one, or an action.
struct Pas {
  Pas(const char16_t* t) : touches(t) {}
  template <class A>
  Pas(A a) : action(ActionSession(std::move(a))) {}
  std::u16string_view touches;
  std::optional<ActionSession> action;
};

// A key of a script is named by its code, unless the row names it otherwise.
AppuiTouche Appui(int code, int shift, bool repetition = false) {
  return {std::to_string(code), CodeTouche{code, shift}, repetition};
}
LacherTouche Lacher(int code, int shift, bool repetition = false) {
  return {std::to_string(code), CodeTouche{code, shift}, repetition};
}

constexpr int Maj = 1, Ctrl = 2;
// Virtual-key codes of the French keyboard.
constexpr int ToucheMaj = 16, ToucheCtrl = 17, Touche2 = 50, Touche3 = 51, Touche5 = 53,
              ToucheC = 67, ToucheH = 72, ToucheT = 84, ToucheV = 86, ToucheEgal = 187,
              ToucheVirgule = 188, F1 = 112, F2 = 113;

// What the front end draws after the last step; what a row leaves out stays as at the start.
struct Vu {
  Vu(std::u16string_view sequence, std::u16string_view ecran) : sequence(sequence), ecran(ecran) {}
  Vu& Indice(std::u16string_view t) {
    indice = Texte(t);
    return *this;
  }
  Vu& Dit(std::vector<Texte> t) {
    annonces = std::move(t);
    return *this;
  }
  Vu& Copie(Texte t) {
    copie = std::move(t);
    return *this;
  }
  Vu& Cache() {
    cache = true;
    return *this;
  }
  Vu& Collage() {
    collage = true;
    return *this;
  }
  Vu& Historique() {
    historique = true;
    return *this;
  }
  Vu& Zoom(double z) {
    zoom = z;
    return *this;
  }
  Vu& PremierPlan() {
    premierPlan = true;
    return *this;
  }
  Vu& Aide() {
    aide = true;
    return *this;
  }

  std::u16string_view sequence;
  std::u16string_view ecran;    // the result panel on one line
  Texte indice;                 // the hint that stands, "" for none
  std::vector<Texte> annonces;  // what the last step made the screen reader say, in order
  std::optional<Texte> copie;   // the text the last step put on the clipboard
  bool cache = false;           // the last step hid the hint
  bool collage = false;         // the last step asked the front end for its clipboard
  bool historique = false;      // the history window is shown
  double zoom = 1;
  bool premierPlan = false;
  bool aide = false;  // the help panel is open
};

struct Cas {
  const char* nom;
  std::vector<Pas> pas;
  Vu vu;
};

void PrintTo(const Cas& c, std::ostream* os) {
  *os << c.nom;
}

Texte Refus(RaisonRefus r) {
  return parole::Refus(r);
}
Texte Indice(RaisonRefus r) {
  return Texte(IndiceRefus(r));
}

using enum RaisonRefus;

const Cas Cas_[] = {
    {"a result is said", {u"2+3×4="}, Vu(u"2+3×4=", u"14").Dit({u"14"})},
    {"a refused key is said short, its hint shown",
     {u"2+×"},
     Vu(u"2+", u"2")
         .Indice(IndiceRefus(OperateurApresOperateur))
         .Dit({Refus(OperateurApresOperateur)})},
    {"the next accepted key hides the hint", {u"2+×3"}, Vu(u"2+3", u"3").Dit({u"3"}).Cache()},
    {"a key under the lock says the message and its hint again",
     {u"5/0=7"},
     Vu(u"5/0=", u"Division ??")
         .Indice(IndiceErreur(ErreurAffichee::Division))
         .Dit({u"Division impossible", Texte(IndiceErreur(ErreurAffichee::Division))})},
    {"a paste types its keys",
     {CollageTexte{u"2+3*(4-1)="}},
     Vu(u"2+3×(4–1)=", u"11").Dit({u"11", u"collé : 2+3×(4–1)"})},
    {"a paste stops at an unknown character, with its hint",
     {u"2", CollageTexte{u"+3x"}},
     Vu(u"2+3", u"3")
         .Indice(u"Collage arrêté : « x » n'est pas une touche de la calculatrice")
         .Dit({u"3", u"Collage arrêté : « x » n'est pas une touche de la calculatrice"})},
    // A digit typed is said by the screen reader's own echo, not again.
    {"a key acts when let go, as it was pressed",
     {Appui(Touche5, Maj), Lacher(ToucheMaj, 0), Lacher(Touche5, 0)},
     Vu(u"5", u"5")},
    {"a press alone does nothing", {Appui(Touche5, Maj)}, Vu(u"", u"0")},
    {"a held key's repeats do nothing",
     {Appui(Touche2, Maj), Appui(Touche2, Maj, true), Lacher(Touche2, Maj, true),
      Appui(Touche2, Maj, true), Lacher(Touche2, Maj)},
     Vu(u"2", u"2")},
    {"a release without its press acts as it is",
     {Lacher(Touche5, 0)},
     Vu(u"(", u"0").Dit({u"parenthèse"})},
    {"Ctrl+C copies the display when C is let go, Ctrl first",
     {u"2+3×4=", Appui(ToucheCtrl, Ctrl), Appui(ToucheC, Ctrl), Lacher(ToucheCtrl, 0),
      Lacher(ToucheC, 0)},
     Vu(u"2+3×4=", u"14").Copie(u"14")},
    {"Ctrl+Shift+C copies for a spreadsheet on the press",
     {u"1/3=", Appui(ToucheC, Ctrl | Maj)},
     Vu(u"1/3=", u"≈ 0,333 333 3")
         .Copie(u"0,333333333333333")
         .Dit({u"copié pour le tableur : 0,333333333333333"})},
    {"a shortcut's release is its own, whatever was let go first",
     {u"1/3=", Appui(ToucheC, Ctrl | Maj), Lacher(ToucheC, 0)},
     Vu(u"1/3=", u"≈ 0,333 333 3")},
    {"Ctrl+H shows the history on the press",
     {Appui(ToucheH, Ctrl)},
     Vu(u"", u"0").Historique().Dit({u"historique affiché"})},
    {"Ctrl+H again hides it",
     {Appui(ToucheH, Ctrl), Lacher(ToucheH, Ctrl), Appui(ToucheH, Ctrl)},
     Vu(u"", u"0").Dit({u"historique fermé"})},
    {"the desktop closes the history", {Appui(ToucheH, Ctrl), FermeHistorique{}}, Vu(u"", u"0")},
    {"a click on an entry of the history copies its line",
     {u"2+3=", u"1/4=", CopieEntree{1}},
     Vu(u"1/4=", u"0,25").Copie(u"2+3 = 5")},
    {"a click past the last entry copies nothing", {u"2+3=", CopieEntree{1}}, Vu(u"2+3=", u"5")},
    {"Ctrl+V asks the front end for its clipboard",
     {Appui(ToucheV, Ctrl)},
     Vu(u"", u"0").Collage()},
    {"Ctrl and + zooms on the press and types nothing",
     {Appui(ToucheEgal, Ctrl | Maj), Lacher(ToucheEgal, Ctrl | Maj)},
     Vu(u"", u"0").Zoom(1.5)},
    {"a zoom never goes past what fits the screen", {ChoixZoom{4}}, Vu(u"", u"0").Zoom(3)},
    {"Ctrl and + is confirmed",
     {Appui(ToucheEgal, Ctrl | Maj)},
     Vu(u"", u"0").Zoom(1.5).Dit({u"zoom 1,5"})},
    {"Ctrl and + at the largest zoom says so, and the next key hides it",
     {ChoixZoom{3}, Appui(ToucheEgal, Ctrl | Maj)},
     Vu(u"", u"0")
         .Zoom(3)
         .Indice(IndiceZoomMaximal)
         .Dit({u"zoom 3, le plus grand pour cet écran"})},
    {"the largest zoom's hint stays when Ctrl is let go",
     {ChoixZoom{3}, Appui(ToucheEgal, Ctrl | Maj), Lacher(ToucheCtrl, 0)},
     Vu(u"", u"0").Zoom(3).Indice(IndiceZoomMaximal)},
    {"the largest zoom's hint goes at the next key",
     {ChoixZoom{3}, Appui(ToucheEgal, Ctrl | Maj), Lacher(ToucheEgal, Ctrl | Maj), u"2"},
     Vu(u"2", u"2").Zoom(3).Dit({u"2"}).Cache()},
    {"a refusal's hint comes back with the result, and the refusal is recalled",
     {u"2×–3="},
     Vu(u"2×3=", u"6")
         .Indice(u"« – » a été refusé dans ce calcul. " + Indice(NegatifApresProduit))
         .Dit({u"6", u"Attention, touche moins refusée dans ce calcul"})},
    // "+" typed is said by the screen reader's own echo, as a digit is; a click says it.
    {"a + typed is not said again",
     {Lacher(Touche2, Maj), Lacher(ToucheEgal, Maj)},
     Vu(u"2+", u"2")},
    {"a + typed after a product says the product alone",
     {u"2×3", Lacher(ToucheEgal, Maj)},
     Vu(u"2×3+", u"6").Dit({u"6"})},
    {"a + clicked is said", {u"2+"}, Vu(u"2+", u"2").Dit({u"plus"})},
    {"2+3 typed then ENT says the result alone",
     {Lacher(Touche2, Maj), Lacher(ToucheEgal, Maj), Lacher(Touche3, Maj), Lacher(ToucheEgal, 0)},
     Vu(u"2+3=", u"5").Dit({u"5"})},
    // The help is said a line at a time: its title as it opens, the next line at each Shift.
    {"F1 says the help's title and how to go on",
     {u"12", Lacher(F1, 0)},
     Vu(u"12", u"12").Aide().Dit({u"Utilisation du clavier", Texte(parole::GuideAide)})},
    {"Shift says the help's next line and leaves it open",
     {Lacher(F1, 0), Appui(ToucheMaj, Maj)},
     Vu(u"", u"0").Aide().Dit({u"AC : Touche O"})},
    {"Shift let go and pressed again says the line after",
     {Lacher(F1, 0), Appui(ToucheMaj, Maj), Lacher(ToucheMaj, 0), Appui(ToucheMaj, Maj)},
     Vu(u"", u"0").Aide().Dit({u"Écriture : Touche E"})},
    {"a held Shift's repeats say nothing",
     {Lacher(F1, 0), Appui(ToucheMaj, Maj), Appui(ToucheMaj, Maj, true)},
     Vu(u"", u"0").Aide()},
    {"the Shift of Shift+? is no line of the help",
     {Appui(ToucheMaj, Maj), Appui(ToucheVirgule, Maj), Lacher(ToucheVirgule, Maj),
      Lacher(ToucheMaj, 0), Appui(ToucheMaj, Maj)},
     Vu(u"", u"0").Aide().Dit({u"AC : Touche O"})},
    {"the help opened again starts from its title",
     {Lacher(F1, 0), Appui(ToucheMaj, Maj), Lacher(ToucheMaj, 0), Appui(ToucheMaj, Maj),
      Lacher(ToucheMaj, 0), Lacher(F2, 0), Lacher(F1, 0), Appui(ToucheMaj, Maj)},
     Vu(u"", u"0").Aide().Dit({u"AC : Touche O"})},
    {"Shift outside the help says nothing", {u"7", Appui(ToucheMaj, Maj)}, Vu(u"7", u"7")},
    {"Ctrl+T keeps the window on top and is no tangent",
     {Appui(ToucheT, Ctrl), Lacher(ToucheT, Ctrl)},
     Vu(u"", u"0").PremierPlan()},
};

class SessionTest : public ::testing::TestWithParam<Cas> {};

TEST_P(SessionTest, ActionsInWhatToDrawOut) {
  const Vu& c = GetParam().vu;
  test::MesureFixe mesure;
  Session s(mesure, EcranSysteme{1024 * 15, 768 * 15});
  Rendu r;
  for (const Pas& p : GetParam().pas) {
    if (p.action) r = s.Traite(*p.action);
    for (char16_t t : p.touches) {
      const int index = test::IndexTouche(t);
      ASSERT_GE(index, 0) << VersUtf8(Texte(1, t));
      r = s.Traite(Evenement(ClicTouche{index}));
    }
  }
  const Calculatrice& calc = s.Calcul();
  EXPECT_EQ(VersUtf8(calc.Sequence), VersUtf8(Texte(c.sequence)));
  EXPECT_EQ(VersUtf8(parole::ResultatEcrit(calc)), VersUtf8(Texte(c.ecran)));
  EXPECT_EQ(VersUtf8(s.Indice()), VersUtf8(Texte(c.indice)));
  std::vector<std::string> dites, attendues;
  for (const Texte& t : r.annonces)
    dites.push_back(VersUtf8(t));
  for (const Texte& t : c.annonces)
    attendues.push_back(VersUtf8(t));
  EXPECT_EQ(dites, attendues);
  EXPECT_EQ(r.pressePapiers, c.copie);
  if (c.copie) {
    EXPECT_EQ(s.PressePapiers(), c.copie);
  }
  EXPECT_EQ(r.indice == Texte(), c.cache);
  if (r.indice) {
    EXPECT_EQ(*r.indice, s.Indice());
  }
  EXPECT_EQ(r.collage, c.collage);
  EXPECT_EQ(s.HistoriqueVisible(), c.historique);
  EXPECT_EQ(s.Zoom(), c.zoom);
  EXPECT_EQ(s.PremierPlan(), c.premierPlan);
  EXPECT_EQ(calc.AideOuverte(), c.aide);
}

INSTANTIATE_TEST_SUITE_P(Session, SessionTest, ::testing::ValuesIn(Cas_), [](const auto& info) {
  std::string nom;
  for (char ch : std::string_view(info.param.nom))
    nom += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return nom;
});

// F2 reads the whole calculation after what its own key brought; the history is the
// calculations finished, newest first, whatever brought them.
TEST(SessionTest, F2ReadsTheCalculationLast) {
  test::MesureFixe mesure;
  Session s(mesure, EcranSysteme{});
  s.Traite(CollageTexte{u"2+3="});
  const Rendu r = s.Traite(CollageTexte{u"1/3="});
  EXPECT_TRUE(r.historique);
  ASSERT_EQ(s.Calculs().Entrees().size(), 2u);
  EXPECT_EQ(VersUtf8(s.Calculs().Entrees()[0].Ligne()), "1÷3 ≈ 0,333 333 3");
  s.Traite(Appui(F2, 0));
  const Rendu f2 = s.Traite(Lacher(F2, 0));
  ASSERT_FALSE(f2.annonces.empty());
  EXPECT_EQ(VersUtf8(f2.annonces.back()), VersUtf8(parole::Calcul(s.Calcul())));
  EXPECT_FALSE(f2.historique);
}

}  // namespace
}  // namespace tabrelle
