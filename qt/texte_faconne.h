// A text shaped once and drawn as often as asked, on the same pixels as QPainter::drawText:
// shaping through HarfBuzz was most of a repaint of texts that stay from one key to the next.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <optional>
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
  friend class SuiteDeTextes;
  std::vector<QGlyphRun> glyphes_;  // their baseline at 0
};

// Shaped texts drawn one after the other, each as TexteFaconne::Dessine draws it: the glyphs of
// one font and one colour that follow each other go to the painter in one call, in the same
// order, which spares the painter's set-up of each.
class SuiteDeTextes {
 public:
  // Room for a line of texts from the start: the lists grew one glyph at a time at every
  // repaint.
  explicit SuiteDeTextes(QPainter& p) : p_(p) {
    glyphes_.reserve(64);
    positions_.reserve(64);
  }
  ~SuiteDeTextes() { Vide(); }
  SuiteDeTextes(const SuiteDeTextes&) = delete;
  SuiteDeTextes& operator=(const SuiteDeTextes&) = delete;

  void Ajoute(const TexteFaconne& texte, QPointF origine, QColor couleur);
  // Draws what waits: before the painter draws anything else, or sets its pen.
  void Vide();

 private:
  QPainter& p_;
  QRawFont police_;
  QColor couleur_;
  QList<quint32> glyphes_;
  QList<QPointF> positions_;
  QGlyphRun suite_;
  std::optional<QPen> stylo_;
};

}  // namespace tabrelle::fenetreqt
