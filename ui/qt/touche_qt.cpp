#include "ui/qt/touche_qt.h"

#include <QPainter>

#include "ui/layout.h"
#include "ui/qt/icones.h"
#include "ui/qt/unites.h"

namespace tabrelle::fenetreqt {

namespace {

const QColor Clair(0xFF, 0xFF, 0xFF);
const QColor Sombre(0x70, 0x70, 0x70);
const QColor FondEnfonce(0xD0, 0xD0, 0xD0);

}  // namespace

ToucheQt::ToucheQt(QWidget* parent) : QPushButton(parent) {
  // The focus stays on the focus holder, so that every key release reaches the window.
  setFocusPolicy(Qt::NoFocus);
  setAutoDefault(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToucheQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool enfoncee = isDown();
  const int l = width(), h = height();
  p.fillRect(rect(), enfoncee ? FondEnfonce : CouleurQt(disposition::FondTouche));
  // The bevel as filled strips, so that it stays one pixel wide at any scale: raised, and
  // sunk while the key is down.
  const QColor& hautGauche = enfoncee ? Sombre : Clair;
  const QColor& basDroite = enfoncee ? Clair : Sombre;
  p.fillRect(0, 0, l, 1, hautGauche);
  p.fillRect(0, 0, 1, h, hautGauche);
  p.fillRect(0, h - 1, l, 1, basDroite);
  p.fillRect(l - 1, 0, 1, h, basDroite);

  QRectF contenu = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (enfoncee) contenu.translate(1, 1);
  if (enfoncee && racineEnfoncee_) {
    DessineRacine(p, contenu.adjusted(3, 3, -2, -2));
    return;
  }
  p.setFont(font());
  p.setPen(Qt::black);
  p.drawText(contenu, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace tabrelle::fenetreqt
