/*
 * Turns the logic's colours, places and fonts into Qt's, around one shared zoom. DefinitZoom
 * stores it and repaints nothing: PanneauQt and ToucheQt compare it with the zoom of what they
 * cached when they paint.
 */
#include "qt/unites.h"

#include <QGuiApplication>
#include <QPaintDevice>

#include <cmath>

#include "platform/qt/qt_mesure.h"

namespace tabrelle::fenetreqt {

namespace {
double zoom = 1;
}  // namespace

double Zoom() {
  return zoom;
}

void DefinitZoom(double z) {
  zoom = z;
}

// Red is the low byte: 0x0000FF is pure red.
QColor CouleurQt(std::uint32_t couleur) {
  return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                static_cast<int>((couleur >> 16) & 0xFF));
}

QRect PlacePixels(double left, double top, double width, double height, QPointF origine) {
  const double x = origine.x() + left;
  const double y = origine.y() + top;
  // Edges are converted, then subtracted, so neighbours sharing an edge meet without gap or
  // overlap.
  const int gauche = Pixels(x);
  const int haut = Pixels(y);
  return QRect(gauche - Pixels(origine.x()), haut - Pixels(origine.y()), Pixels(x + width) - gauche,
               Pixels(y + height) - haut);
}

QFont PoliceEcran(const Police& police, const QPaintDevice& appareil) {
  QFont f = PoliceQt(police);
  // Drawn at the zoomed size, not stretched: the outlines stay sharp.
  if (f.pixelSize() > 0 && zoom != 1) {
    f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * zoom)));
  } else if (f.pixelSize() <= 0 && appareil.logicalDpiY() > 0) {
    // Dividing by the resolution cancels Qt's own scaling of points: size 9 at zoom 2 gives 18
    // points at 96 dpi and 9 at 192, both 24 pixels.
    f.setPointSizeF(police.Taille * zoom * 96.0 / appareil.logicalDpiY());
  }
  return f;
}

QFont PoliceApplication(double z) {
  QFont police = QGuiApplication::font();
  // A font given in pixels has no point size.
  if (police.pointSizeF() > 0)
    police.setPointSizeF(police.pointSizeF() * z);
  else
    police.setPixelSize(static_cast<int>(std::lround(police.pixelSize() * z)));
  return police;
}

}  // namespace tabrelle::fenetreqt
