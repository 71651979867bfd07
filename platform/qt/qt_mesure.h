// Text widths from the fonts the window really draws with, through Qt.
#pragma once

#include <QFont>

#include "platform/toolkit.h"

namespace tabrelle {

// The font that stands for a family the layout names (Arial, Times New Roman, Symbol, math12,
// Comic Sans MS), at a point size, as the window draws it.
QFont PoliceQt(const Police& police);

// Measures at 96 dots per inch, 15 twips to the pixel, whatever the screen; needs a
// QGuiApplication (the offscreen platform is enough).
class MesureQt final : public MesureTexte {
 public:
  double Largeur(const Police& police, const Texte& texte) const override;
};

}  // namespace tabrelle
