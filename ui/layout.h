// What only the window needs of its layout: the pixel size of a twip, the background colours
// and the focus sink; the controls' design lies in core/conception.h, which this includes so
// that the window reads one namespace.
#pragma once

#include <cstdint>

#include "core/conception.h"
#include "eval/couleurs_resultat.h"

namespace tabrelle::disposition {

inline constexpr double TwipsParPixel = 15;

inline constexpr std::uint32_t FondFenetre = 0xC0C0C0;
inline constexpr std::uint32_t FondPanneau = 0xF0FBFF;
inline constexpr std::uint32_t FondTouche = 0xE0E0E0;

// Takes the focus after every click; it lies outside the window's inner area.
inline constexpr Rect PictFocus{2940, 2160, 225, 240};

using tabrelle::CouleurPartiel;
using tabrelle::CouleurResultat;
using tabrelle::CouleurValeur;

}  // namespace tabrelle::disposition
