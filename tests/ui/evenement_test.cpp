// The one dispatcher every front end uses, and characters typed through the French keyboard
// table as a paste or a web page sends them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/calculatrice.h"
#include "platform/clavier_azerty.h"
#include "platform/conversions.h"
#include "tests/ui/ui_support.h"
#include "ui/evenement.h"

namespace tabrelle {
namespace {

struct Envoi {
  const char* nom;
  Evenement evenement;
  std::function<void(Calculatrice&)> gestionnaire;  // what the event must run
};

// From a few states, the event leaves the calculator exactly as its handler called directly.
TEST(Traite, RunsTheHandlerOfEachEvent) {
  const Envoi envois[] = {
      {"digit key", ClicTouche{touche::Sept}, [](Calculatrice& c) { c.Touche_Click(15); }},
      {"AC key", ClicTouche{touche::Effacement}, [](Calculatrice& c) { c.Touche_Click(4); }},
      {"index outside", ClicTouche{36}, [](Calculatrice& c) { c.Touche_Click(36); }},
      {"7 released", RelacheClavier{55, BitShift}, [](Calculatrice& c) { c.Form_KeyUp(55, 1); }},
      {"E released", RelacheClavier{69, 0}, [](Calculatrice& c) { c.Form_KeyUp(69, 0); }},
      {"mode label", ClicLabel1{0}, [](Calculatrice& c) { c.Label1_Click(0); }},
      {"memory indicator", ClicLabel1{1}, [](Calculatrice& c) { c.Label1_Click(1); }},
      {"result panel", ClicPicture1{0}, [](Calculatrice& c) { c.Picture1_Click(0); }},
      {"help panel", ClicAide{}, [](Calculatrice& c) { c.Aide_Click(); }},
  };
  const std::pair<const char*, std::function<void(Calculatrice&)>> departs[] = {
      {"loaded", [](Calculatrice&) {}},
      {"12+ typed",
       [](Calculatrice& c) {
         for (int t : {touche::Un, touche::Deux, touche::Addition})
           c.Touche_Click(t);
       }},
      {"help open", [](Calculatrice& c) { c.OuvrirAide(); }},
  };
  MesureRonde m;
  for (const auto& [depart, prepare] : departs) {
    for (const Envoi& e : envois) {
      SCOPED_TRACE(std::string(depart) + ", " + e.nom);
      Calculatrice par(m), direct(m);
      for (Calculatrice* c : {&par, &direct}) {
        c->Form_Load();
        prepare(*c);
      }
      par.Focus = direct.Focus = u"Touche(0)";
      Traite(par, e.evenement);
      e.gestionnaire(direct);
      EXPECT_EQ(Instantane(par), Instantane(direct));
      EXPECT_EQ(par.Focus, direct.Focus);
    }
  }
}

struct Frappe {
  const char* texte;      // characters as typed or pasted, UTF-8
  const char16_t* apres;  // the sequence after them
  bool aide = false;      // the help panel is open at the end
};

void PrintTo(const Frappe& f, std::ostream* os) {
  *os << '"' << f.texte << '"';
}

class CaracteresTapes : public ::testing::TestWithParam<Frappe> {};

// Each character does what the key that types it on the French keyboard does.
TEST_P(CaracteresTapes, DoWhatTheirFrenchKeyDoes) {
  MesureRonde m;
  Calculatrice c(m);
  c.Form_Load();
  for (char16_t ch : DepuisUtf8(GetParam().texte)) {
    const auto code = TraduitCaractere(ch);
    Traite(c, Relache(code.value_or(CodeTouche{CodeAutreTouche, 0})));
  }
  EXPECT_EQ(VersUtf8(c.Sequence), VersUtf8(GetParam().apres));
  EXPECT_EQ(c.Aide.Visible, GetParam().aide);
}

INSTANTIATE_TEST_SUITE_P(Texte, CaracteresTapes,
                         ::testing::Values(Frappe{"12+7", u"12+7"},
                                           Frappe{"(1-2)*3/4=", u"(1–2)×3/4="},
                                           Frappe{"2.5", u"2,5"}, Frappe{"2,5", u"2,5"},
                                           Frappe{"9!$9", u"99"}, Frappe{"p", u"p"},
                                           Frappe{"c30", u"c30"}, Frappe{"4?", u"4", true},
                                           Frappe{"4?5", u"4"}));

}  // namespace
}  // namespace tabrelle
