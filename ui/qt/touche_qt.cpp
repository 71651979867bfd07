#include "ui/qt/touche_qt.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/layout.h"
#include "ui/qt/icones.h"
#include "ui/qt/unites.h"

namespace tabrelle::fenetreqt {

ToucheQt::ToucheQt(QWidget* parent) : QPushButton(parent) {
  // The focus stays on the focus holder, so that every key release reaches the window.
  setFocusPolicy(Qt::NoFocus);
  setAutoDefault(false);
}

QString ToucheQt::Style() {
  // Raised bevel of one pixel, sunk while the key is down; no padding, the keys are small.
  const QString fond = CouleurQt(disposition::FondTouche).name();
  return QStringLiteral(
             "QPushButton { background-color: %1; color: black; padding: 0px;"
             " border-style: solid; border-width: 1px;"
             " border-color: #ffffff #707070 #707070 #ffffff; }"
             "QPushButton:pressed { background-color: #d0d0d0; padding-left: 1px;"
             " padding-top: 1px; border-color: #707070 #ffffff #ffffff #707070; }")
      .arg(fond);
}

void ToucheQt::paintEvent(QPaintEvent* evenement) {
  if (!racineEnfoncee_ || !isDown()) {
    QPushButton::paintEvent(evenement);
    return;
  }
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  p.drawControl(QStyle::CE_PushButton, option);
  const QRectF cadre = QRectF(rect()).adjusted(4, 4, -3, -3);
  DessineRacine(p, cadre);
}

}  // namespace tabrelle::fenetreqt
