/*
 * Passes each user event to the calculator method that handles it, chosen by the event's type.
 */
#include "ui/evenement.h"

namespace tabrelle {

namespace {

// std::visit needs a call operator for every alternative of Evenement; a new one without it does
// not compile.
struct Gestionnaire {
  Calculatrice& c;
  void operator()(const ClicTouche& e) const { c.Touche_Click(e.Index); }
  void operator()(const RelacheClavier& e) const { c.Form_KeyUp(e.KeyCode, e.Shift); }
  void operator()(const ClicLabel1& e) const { c.Label1_Click(e.Index); }
  void operator()(const ClicPicture1& e) const { c.Picture1_Click(e.Index); }
  void operator()(const ClicAide&) const { c.Aide_Click(); }
};

}  // namespace

void Traite(Calculatrice& c, const Evenement& evenement) {
  std::visit(Gestionnaire{c}, evenement);
}

}  // namespace tabrelle
