/*
 * Turns the logic's colours, fonts and places into their Qt counterparts, for the widgets to paint
 * and lay out with.
 */
#include "ui/qt/unites.h"

#include <QPaintDevice>

#include "platform/qt/qt_mesure.h"

namespace tabrelle::fenetreqt {

// Red is in the low byte: 0xFF0000 gives QColor(0, 0, 255), blue.
QColor CouleurQt(std::uint32_t couleur) {
  return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                static_cast<int>((couleur >> 16) & 0xFF));
}

Police PoliceDe(const disposition::PoliceDessin& police) {
  return Police{Texte(police.Nom), police.Taille, police.Gras, police.Italique};
}

// The size is the difference of two converted edges, so neighbours that share an edge meet without
// gap or overlap.
QRect PlacePixels(double left, double top, double width, double height, QPointF origine) {
  const double x = origine.x() + left;
  const double y = origine.y() + top;
  const int gauche = Pixels(x);
  const int haut = Pixels(y);
  return QRect(gauche - Pixels(origine.x()), haut - Pixels(origine.y()), Pixels(x + width) - gauche,
               Pixels(y + height) - haut);
}

QFont PoliceEcran(const Police& police, const QPaintDevice& appareil) {
  QFont f = PoliceQt(police);
  // Points are rescaled to 96 dpi: at 120 dpi, 10 becomes 8, the same height in pixels.
  if (f.pixelSize() <= 0 && appareil.logicalDpiY() > 0)
    f.setPointSizeF(police.Taille * 96.0 / appareil.logicalDpiY());
  return f;
}

}  // namespace tabrelle::fenetreqt
