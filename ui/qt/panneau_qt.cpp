#include "ui/qt/panneau_qt.h"

#include <QFontMetricsF>
#include <QPainter>

#include <utility>

#include "ui/layout.h"
#include "ui/qt/unites.h"

namespace tabrelle::fenetreqt {

PanneauQt::PanneauQt(QColor fond, QWidget* parent) : QWidget(parent), fond_(fond) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanneauQt::Dessine(std::vector<Impression> dessin) {
  dessin_ = std::move(dessin);
  update();
}

void PanneauQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fond_);
  p.setRenderHint(QPainter::TextAntialiasing);
  constexpr double t = disposition::TwipsParPixel;
  // Positions stay fractional, in device-independent pixels: on a dense screen Qt places
  // each text on the finer grid, as the logic measured it.
  for (const Impression& i : dessin_) {
    const QFont police = PoliceEcran(i.Font, *this);
    p.setFont(police);
    p.setPen(CouleurQt(i.ForeColor));
    const QFontMetricsF m(police, this);
    p.drawText(QPointF(i.CurrentX / t, i.CurrentY / t + m.ascent()), TexteQt(i.Text));
  }
}

}  // namespace tabrelle::fenetreqt
