#include "qt/panneau_qt.h"

#include <QFontMetricsF>
#include <QPainter>

#include <utility>

#include "ui/layout.h"
#include "qt/unites.h"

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
  const double t = disposition::TwipsParPixel / Zoom();
  // Positions stay fractional, in device-independent pixels: on a dense screen Qt places
  // each text on the finer grid, as the logic measured it.
  for (const Impression& i : dessin_) {
    const QFont police = PoliceEcran(i.Font, *this);
    p.setFont(police);
    p.setPen(CouleurQt(i.ForeColor));
    const QFontMetricsF m(police, this);
    const QString texte = TexteQt(i.Text);
    double ligne = i.CurrentY / t + m.ascent();
    // The raised signs are placed for the Symbol font; the root sign that stands in for it is
    // taller and would lose its top: no ink goes above the panel.
    const double encre = ligne + m.tightBoundingRect(texte).top();
    if (encre < 0) ligne -= encre;
    p.drawText(QPointF(i.CurrentX / t, ligne), texte);
  }
}

}  // namespace tabrelle::fenetreqt
