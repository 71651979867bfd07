// TEMPORARY: widths from the browser's canvas until the width tables built from the font
// files land; canvas widths can differ from the desktop's by a fraction of a pixel.
#pragma once

#include "platform/toolkit.h"

namespace tabrelle::web {

class MesureCanvas final : public MesureTexte {
 public:
  double Largeur(const Police& police, const Texte& texte) const override;
};

}  // namespace tabrelle::web
