#include "ui/help.h"

#include <array>
#include <string_view>

#include "core/calculatrice.h"

namespace tabrelle {

namespace {

constexpr char16_t RetourChariot = u'\r';

constexpr std::u16string_view Trait = u"————————————————————";

// The lines after the title and its rule; the closing rule and the last line follow them.
// clang-format off
constexpr std::array<std::u16string_view, 13> Raccourcis{
    u"  AC  : Touche O",
    u"  Écriture : Touche E",
    u"  Min : Touche M",
    u"  M+  : Touche Alt+M",
    u"  RM  : Touche R",
    u" Racine carrée : Page Down",
    u"  Carré : Touche Page Up",
    u"  Cube : Touche U ou B",
    u"  ×10¨ : Touche X",
    u"  Pi : P     Ans : A",
    u"  cos : C   Acs : Alt+C",
    u"  sin : S   Asn : Alt+S",
    u"  tan : T   Atn : Alt+T",
};
// clang-format on

constexpr std::u16string_view Quitter = u"    Q : quitter l'aide";

}  // namespace

void ConstruitTexteAide(Etiquette& aide) {
  Texte& t = aide.Caption;
  t += RetourChariot;
  t += Trait;
  t += RetourChariot;
  for (auto ligne : Raccourcis) {
    t += ligne;
    t += RetourChariot;
  }
  t += Trait;
  t += RetourChariot;
  t += Quitter;
}

void Calculatrice::OuvrirAide() {
  PanneauResultat().Visible = false;
  PanneauSequence().Visible = false;
  Frame1.Visible = false;
  Aide.Visible = true;
}

void Calculatrice::FermerAide() {
  Aide.Visible = false;
  PanneauResultat().Visible = true;
  PanneauSequence().Visible = true;
  Frame1.Visible = true;
}

// A click on the panel closes it; the focus stays where it was.
void Calculatrice::Aide_Click() {
  FermerAide();
}

}  // namespace tabrelle
