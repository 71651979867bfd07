#include "qt/texte_faconne.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <utility>

namespace tabrelle::fenetreqt {

namespace {

// Qt's glyph cache takes glyphs below 64 device pixels; a margin keeps clear of the edge.
constexpr double PixelsMax = 56;

}  // namespace

TexteFaconne::TexteFaconne(const QString& texte, const QFont& police,
                           const QPaintDevice* appareil) {
  QTextLayout mise(texte, police, const_cast<QPaintDevice*>(appareil));
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);  // a painter's default, as drawText shapes
  mise.setTextOption(option);
  mise.beginLayout();
  const QTextLine ligne = mise.createLine();
  mise.endLayout();
  const QPointF base(0, ligne.y() + ligne.ascent());
  for (QGlyphRun g : ligne.glyphRuns()) {
    QList<QPointF> positions = g.positions();
    for (QPointF& position : positions)
      position -= base;
    g.setPositions(positions);
    glyphes_.push_back(std::move(g));
  }
}

namespace {

// drawText puts a text's start on the 1/64 pixel grid, then adds the glyphs' advances.
QPointF Depart(QPointF origine) {
  return QPointF(std::trunc(origine.x() * 64) / 64, origine.y());
}

}  // namespace

void TexteFaconne::Dessine(QPainter& p, QPointF origine) const {
  for (const QGlyphRun& g : glyphes_)
    p.drawGlyphRun(Depart(origine), g);
}

void SuiteDeTextes::Ajoute(const TexteFaconne& texte, QPointF origine, QColor couleur) {
  const QPointF depart = Depart(origine);
  for (const QGlyphRun& g : texte.glyphes_) {
    const QRawFont police = g.rawFont();
    if (!glyphes_.isEmpty() && (couleur != couleur_ || police != police_)) Vide();
    police_ = police;
    couleur_ = couleur;
    glyphes_.append(g.glyphIndexes());
    // Read through a const list: iterating the run's copy itself would copy it all again.
    const QList<QPointF> positions = g.positions();
    // The sum drawGlyphRun makes of the text's start and each glyph's position.
    for (const QPointF& position : positions)
      positions_.append(depart + position);
  }
}

void SuiteDeTextes::Vide() {
  if (glyphes_.isEmpty()) return;
  suite_.setRawFont(police_);
  suite_.setGlyphIndexes(glyphes_);
  suite_.setPositions(positions_);
  // The pen setPen(QColor) would make, made again only when the colour changes.
  if (!stylo_ || stylo_->color() != couleur_) stylo_ = QPen(couleur_);
  p_.setPen(*stylo_);
  p_.drawGlyphRun(QPointF(0, 0), suite_);
  // The run lets go of the lists, which then keep their room for the next glyphs.
  suite_.setGlyphIndexes({});
  suite_.setPositions({});
  glyphes_.clear();
  positions_.clear();
}

bool TexteFaconne::DessinableEn(double pixels, const QPainter& p) {
  const QTransform& t = p.deviceTransform();
  return pixels * std::sqrt(std::abs(t.determinant())) < PixelsMax;
}

}  // namespace tabrelle::fenetreqt
