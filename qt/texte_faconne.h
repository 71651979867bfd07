// A text shaped once and drawn as often as asked, on the same pixels as QPainter::drawText:
// shaping through HarfBuzz was most of a repaint of texts that stay from one key to the next.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

namespace tabrelle::fenetreqt {

class TexteFaconne {
 public:
  TexteFaconne() = default;
  // `texte` in `police` as painted on `appareil` (its resolution picks the font's size).
  TexteFaconne(const QString& texte, const QFont& police, const QPaintDevice* appareil);

  // Draws the text with its baseline starting at `origine`, in the painter's pen, where
  // `p.drawText(origine, texte)` in `police` draws it.
  void Dessine(QPainter& p, QPointF origine) const;

  // Whether a text in a font of `pixels` (device-independent) is drawn from Qt's glyph cache
  // under the painter's transform; larger glyphs drawText fills as outlines, along another
  // path, and are left to it.
  static bool DessinableEn(double pixels, const QPainter& p);

 private:
  std::vector<QGlyphRun> glyphes_;  // their baseline at 0
};

}  // namespace tabrelle::fenetreqt
