// Units of the window: twips to pixels, colours with the blue byte highest, texts and fonts of
// the logic as Qt wants them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include <cmath>
#include <cstdint>

#include "platform/toolkit.h"
#include "ui/layout.h"

class QPaintDevice;

namespace tabrelle::fenetreqt {

// 0x0000FF is red, 0xFF0000 blue.
QColor CouleurQt(std::uint32_t couleur);

inline QString TexteQt(const Texte& texte) {
  return QString::fromStdU16String(texte);
}

// The window's zoom, 1 by default: pixel sizes and fonts are drawn at it while the logic keeps
// its twips. One window per process, so the factor is the process's.
double Zoom();
void DefinitZoom(double z);

// The nearest whole pixel at the zoom.
inline int Pixels(double twips) {
  return static_cast<int>(std::lround(twips * Zoom() / disposition::TwipsParPixel));
}

// A control's place in pixels of its container. `origine` is the container's top-left corner
// in twips of the window: the edges are rounded in the window, so that neighbouring keys stay
// evenly spaced whatever container holds them.
QRect PlacePixels(double left, double top, double width, double height, QPointF origine = {});
inline QRect PlacePixels(const disposition::Rect& place, QPointF origine = {}) {
  return PlacePixels(place.Left, place.Top, place.Width, place.Height, origine);
}

// The font as the window paints it on `appareil`: sizes that are no whole pixel at 96 dpi keep
// their 96-dpi size, whatever the screen's logical resolution, so that painted texts end where
// the logic measured them.
QFont PoliceEcran(const Police& police, const QPaintDevice& appareil);

// The application's own font (the hint's, the tooltips', the history's frame) at zoom `z`.
QFont PoliceApplication(double z);

}  // namespace tabrelle::fenetreqt
