#include "qt/panneau_qt.h"

#include <QFontMetricsF>
#include <QPainter>

#include <utility>

#include "qt/unites.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {

PanneauQt::PanneauQt(QColor fond, QWidget* parent) : QWidget(parent), fond_(fond) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanneauQt::Dessine(std::vector<Impression> dessin) {
  dessin_ = std::move(dessin);
  update();
}

std::size_t PanneauQt::Dessinee(const Police& police) {
  if (zoomPolices_ != Zoom() || dpiPolices_ != logicalDpiY()) {
    polices_.clear();
    zoomPolices_ = Zoom();
    dpiPolices_ = logicalDpiY();
  }
  for (std::size_t i = 0; i < polices_.size(); ++i)
    if (polices_[i].police == police) return i;
  PoliceDessinee& p = polices_.emplace_back();
  p.police = police;
  p.qt = PoliceEcran(police, *this);
  p.ascent = QFontMetricsF(p.qt, this).ascent();
  return polices_.size() - 1;
}

void PanneauQt::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), fond_);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double t = disposition::TwipsParPixel / Zoom();
  // Positions stay fractional, in device-independent pixels: on a dense screen Qt places
  // each text on the finer grid, as the logic measured it.
  std::size_t courante = polices_.size() + 1;
  for (const Impression& i : dessin_) {
    const std::size_t indice = Dessinee(i.Font);
    PoliceDessinee& police = polices_[indice];
    if (courante != indice) {
      p.setFont(police.qt);
      courante = indice;
    }
    p.setPen(CouleurQt(i.ForeColor));
    const QString texte = TexteQt(i.Text);
    // Texts are mostly single characters: the store stays small, and starts again if not.
    if (police.encres.size() > 256) police.encres.clear();
    auto haut = police.encres.find(i.Text);
    if (haut == police.encres.end())
      haut = police.encres
                 .emplace(i.Text, QFontMetricsF(police.qt, this).tightBoundingRect(texte).top())
                 .first;
    double ligne = i.CurrentY / t + police.ascent;
    // The raised signs are placed for the Symbol font; the root sign that stands in for it is
    // taller and would lose its top: no ink goes above the panel.
    const double encre = ligne + haut->second;
    if (encre < 0) ligne -= encre;
    p.drawText(QPointF(i.CurrentX / t, ligne), texte);
  }
}

}  // namespace tabrelle::fenetreqt
