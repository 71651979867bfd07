// The exact value's window beside the calculator, as the session shows or hides it: like the
// history, on the side where the screen has room, below the history when both are shown, and
// remembered in the user's settings (confort_qt.cpp).
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "qt/fenetre.h"
#include "qt/historique_qt.h"
#include "qt/unites.h"
#include "qt/valeur_exacte_qt.h"

namespace tabrelle::fenetreqt {

FenetreValeurExacte* FenetreTabrelle::ValeurExacte() {
  if (valeurExacte_ == nullptr)
    valeurExacte_ = new FenetreValeurExacte(this, [this] {
      // Closed by the desktop: as F would.
      if (session_.ValeurExacteVisible()) Envoie(Raccourci{confort::Action::ValeurExacte});
    });
  return valeurExacte_;
}

void FenetreTabrelle::MontreValeurExacte(bool oui) {
  RetientValeurExacte(oui);
  if (!oui) {
    if (valeurExacte_ != nullptr) valeurExacte_->hide();
    return;
  }
  FenetreValeurExacte* vue = ValeurExacte();
  // As wide as the room beside the window, on the side with more of it, and no wider than
  // reads well.
  int place = 0;
  if (const QScreen* ecran = screen()) {
    const QRect e = ecran->availableGeometry(), f = frameGeometry();
    place = std::max(f.left() - e.left(), e.right() - f.right()) - 16;
  }
  vue->Montre(session_.PanneauValeurExacte(),
              std::min(place, static_cast<int>(std::lround(360 * Zoom()))));
  PlaceValeurExacte();
  if (!vue->isVisible()) vue->show();
}

void FenetreTabrelle::PlaceValeurExacte() {
  const bool historique = historiqueVue_ != nullptr && historiqueVue_->isVisible();
  const int y = historique ? historiqueVue_->frameGeometry().height() + 8 : 0;
  valeurExacte_->move(ACote(valeurExacte_->frameGeometry().size(), Pixels(120), y));
}

}  // namespace tabrelle::fenetreqt
