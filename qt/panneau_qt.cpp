#include "qt/panneau_qt.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "qt/texte_faconne.h"
#include "qt/unites.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {

PanneauQt::PanneauQt(QColor fond, QWidget* parent) : QWidget(parent), fond_(fond) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The shaped texts hold the fonts they were shaped in.
  connect(qApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
    polices_.clear();
    placesAJour_ = false;
  });
}

void PanneauQt::Dessine(const std::vector<Impression>& dessin) {
  PolicesAJour();
  // The texts that stay in their places are not painted again: only where the texts that go
  // and those that come can ink. A longer calculation adds a text at the end of the line; the
  // labels lying lower on the panel are left alone.
  std::size_t memes = 0;
  while (memes < dessin_.size() && memes < dessin.size() && dessin_[memes] == dessin[memes])
    ++memes;
  // A font's store of inks starts again between drawings, never while places point into it.
  for (PoliceDessinee& police : polices_)
    if (police.encres.size() > 256) {
      police.encres.clear();
      placesAJour_ = false;
    }
  QRect change;
  for (std::size_t k = memes; k < dessin_.size(); ++k)
    change |= placesAJour_ ? places_[k].encrage : PlaceDe(dessin_[k]).encrage;
  if (!placesAJour_) {
    places_.clear();
    placesAJour_ = true;
  }
  const std::size_t gardees = std::min(places_.size(), memes);
  places_.resize(gardees);
  for (std::size_t k = gardees; k < dessin.size(); ++k) {
    places_.push_back(PlaceDe(dessin[k]));
    if (k >= memes) change |= places_.back().encrage;
  }
  // Assigned in place: the texts that stay keep their room.
  dessin_ = dessin;
  if (!change.isEmpty()) update(change);
}

PanneauQt::Place PanneauQt::PlaceDe(const Impression& i) {
  Place place;
  place.police = Dessinee(i.Font);
  PoliceDessinee& police = polices_[place.police];
  place.encre = &EncreDe(police, i.Text);
  const double t = disposition::TwipsParPixel / Zoom();
  place.origine = QPointF(i.CurrentX / t, Ligne(i, police, *place.encre));
  place.encrage = Encrage(police, *place.encre, place.origine);
  return place;
}

QRect PanneauQt::Encrage(const PoliceDessinee& police, const Encre& encre, QPointF origine) {
  // Two pixels around the outline for the hinting and the antialiasing; below, the font's
  // descent already leaves room, and the mode label lying lower on the panel stays out of it.
  const double x = origine.x(), y = origine.y();
  return QRect(QPoint(static_cast<int>(std::floor(x + encre.gauche)) - 2,
                      static_cast<int>(std::floor(y + encre.haut)) - 2),
               QPoint(static_cast<int>(std::ceil(x + encre.droite)) + 2,
                      static_cast<int>(std::ceil(y + std::max(encre.bas, police.descent)))));
}

PanneauQt::Encre& PanneauQt::EncreDe(PoliceDessinee& police, const Texte& texte) {
  // Texts are mostly single characters: the store stays small, and is emptied between
  // drawings if not.
  auto e = police.encres.find(texte);
  if (e == police.encres.end()) {
    const QRectF r = QFontMetricsF(police.qt, this).tightBoundingRect(TexteQt(texte));
    e = police.encres.emplace(texte, Encre{r.left(), r.right(), r.top(), r.bottom(), std::nullopt})
            .first;
  }
  return e->second;
}

double PanneauQt::Ligne(const Impression& i, const PoliceDessinee& police,
                        const Encre& encre) const {
  const double t = disposition::TwipsParPixel / Zoom();
  double ligne = i.CurrentY / t + police.ascent;
  // The raised signs are placed for the Symbol font; the root sign that stands in for it is
  // taller and would lose its top: no ink goes above the panel.
  const double haut = ligne + encre.haut;
  if (haut < 0) ligne -= haut;
  return ligne;
}

void PanneauQt::PolicesAJour() {
  if (zoomPolices_ != Zoom() || dpiPolices_ != logicalDpiY()) {
    polices_.clear();
    placesAJour_ = false;
    zoomPolices_ = Zoom();
    dpiPolices_ = logicalDpiY();
  }
}

std::size_t PanneauQt::Dessinee(const Police& police) {
  for (std::size_t i = 0; i < polices_.size(); ++i)
    if (polices_[i].police == police) return i;
  PoliceDessinee& p = polices_.emplace_back();
  p.police = police;
  p.qt = PoliceEcran(police, *this);
  const QFontMetricsF m(p.qt, this);
  p.ascent = m.ascent();
  p.descent = m.descent();
  p.pixels = p.qt.pixelSize() > 0 ? p.qt.pixelSize() : p.qt.pointSizeF() * logicalDpiY() / 72.0;
  return polices_.size() - 1;
}

void PanneauQt::paintEvent(QPaintEvent* evenement) {
  PolicesAJour();
  const QRect zone = evenement->rect();
  QPainter p(this);
  p.fillRect(rect(), fond_);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (!placesAJour_) {
    places_.clear();
    for (const Impression& i : dessin_)
      places_.push_back(PlaceDe(i));
    placesAJour_ = true;
  }
  SuiteDeTextes suite(p);
  // Positions stay fractional, in device-independent pixels: on a dense screen Qt places
  // each text on the finer grid, as the logic measured it.
  for (std::size_t k = 0; k < dessin_.size(); ++k) {
    const Impression& i = dessin_[k];
    const Place& place = places_[k];
    if (!zone.intersects(place.encrage)) continue;
    const PoliceDessinee& police = polices_[place.police];
    Encre& encre = *place.encre;
    const QPointF origine = place.origine;
    if (!TexteFaconne::DessinableEn(police.pixels, p)) {
      suite.Vide();
      p.setPen(CouleurQt(i.ForeColor));
      p.setFont(police.qt);
      p.drawText(origine, TexteQt(i.Text));
      continue;
    }
    // Each text is shaped once, not at every repaint.
    if (!encre.faconne) encre.faconne = TexteFaconne(TexteQt(i.Text), police.qt, this);
    suite.Ajoute(*encre.faconne, origine, CouleurQt(i.ForeColor));
  }
}

}  // namespace tabrelle::fenetreqt
