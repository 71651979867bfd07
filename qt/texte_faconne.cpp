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

void TexteFaconne::Dessine(QPainter& p, QPointF origine) const {
  // drawText puts the text's start on the 1/64 pixel grid, then adds the glyphs' advances.
  const QPointF depart(std::trunc(origine.x() * 64) / 64, origine.y());
  for (const QGlyphRun& g : glyphes_)
    p.drawGlyphRun(depart, g);
}

bool TexteFaconne::DessinableEn(double pixels, const QPainter& p) {
  const QTransform& t = p.deviceTransform();
  return pixels * std::sqrt(std::abs(t.determinant())) < PixelsMax;
}

}  // namespace tabrelle::fenetreqt
