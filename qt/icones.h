// The window's icon and the root sign of the held-down root key, drawn without an SVG renderer.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace tabrelle::fenetreqt {

// The application icon at the usual sizes, from the pictures rendered from
// data/icons/tabrelle.svg at build time (:/icons/tabrelle-SIZE.rgba).
QIcon IconeTabrelle();

// Draws the root sign of data/icons/racine.svg centred in `cadre`, keeping its proportions.
void DessineRacine(QPainter& p, const QRectF& cadre);

}  // namespace tabrelle::fenetreqt
