#include "qt/touche_qt.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "qt/icones.h"
#include "qt/unites.h"
#include "ui/layout.h"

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

bool ToucheQt::event(QEvent* evenement) {
  const bool traite = QPushButton::event(evenement);
  // The style's polish makes a button see-through again, so that every press and release
  // painted the window and the keypad's frame beneath the key, which paints all its rect.
  if (evenement->type() == QEvent::Polish || evenement->type() == QEvent::StyleChange)
    setAttribute(Qt::WA_OpaquePaintEvent);
  return traite;
}

void ToucheQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal ratio = devicePixelRatioF();
  pressee_ = pressee_ || isDown();
  // At a fractional ratio a picture would not fall on the same device pixels as the painting.
  if (!pressee_ || ratio != std::floor(ratio)) {
    Peint(p);
    return;
  }
  Image& image = images_[isDown() ? 1 : 0];
  const Cle cle{size(), ratio, Zoom(), text(), font()};
  if (image.pixmap.isNull() || !(image.cle == cle)) {
    image.cle = cle;
    image.pixmap = QPixmap(size() * ratio);
    image.pixmap.setDevicePixelRatio(ratio);
    QPainter dessin(&image.pixmap);
    Peint(dessin);
  }
  p.drawPixmap(0, 0, image.pixmap);
}

void ToucheQt::Peint(QPainter& p) const {
  const bool enfoncee = isDown();
  const int l = width(), h = height();
  p.fillRect(rect(), enfoncee ? FondEnfonce : CouleurQt(disposition::FondTouche));
  // The bevel as filled strips, so that it stays whole pixels wide at any scale, one per
  // step of the zoom: raised, and sunk while the key is down.
  const double z = Zoom();
  const int b = std::max(1, static_cast<int>(std::lround(z)));
  const QColor& hautGauche = enfoncee ? Sombre : Clair;
  const QColor& basDroite = enfoncee ? Clair : Sombre;
  p.fillRect(0, 0, l, b, hautGauche);
  p.fillRect(0, 0, b, h, hautGauche);
  p.fillRect(0, h - b, l, b, basDroite);
  p.fillRect(l - b, 0, b, h, basDroite);

  QRectF contenu = QRectF(rect()).adjusted(b, b, -b, -b);
  if (enfoncee) contenu.translate(b, b);
  if (enfoncee && racineEnfoncee_) {
    DessineRacine(p, contenu.adjusted(3 * z, 3 * z, -2 * z, -2 * z));
    return;
  }
  p.setFont(font());
  p.setPen(Qt::black);
  p.drawText(contenu, Qt::AlignCenter | Qt::TextSingleLine, text());
}

}  // namespace tabrelle::fenetreqt
