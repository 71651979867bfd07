// Text widths from the fonts the window really draws with, through Qt.
#pragma once

#include <QFont>

#include <cstdio>
#include <string>
#include <string_view>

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

// The families standing for the layout's fonts that are not installed, with the Debian package
// of each ("Comic Neue (package fonts-comic-neue), DejaVu Sans (package fonts-dejavu-core)"),
// empty when all are. Needs a QGuiApplication.
std::string PolicesManquantes();

// Says once, in one line on `erreurs`, which families are missing and which packages provide
// them: without them the widths differ from a correct install, and so does the scrolling.
void SignalePolicesManquantes(std::string_view programme, std::FILE* erreurs);

}  // namespace tabrelle
