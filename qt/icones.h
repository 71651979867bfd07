// The window's icon and the root sign of the held-down root key, drawn from SVG resources.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace tabrelle::fenetreqt {

// The application icon at the usual sizes, from :/icons/tabrelle.svg.
QIcon IconeTabrelle();

// Draws the root sign of :/icons/racine.svg centred in `cadre`, keeping its proportions.
void DessineRacine(QPainter& p, const QRectF& cadre);

}  // namespace tabrelle::fenetreqt
