// Reading the calculator's own number texts back into doubles.
#pragma once

#include "platform/conversions.h"

namespace tabrelle {

// Reads the typed text (SaisieNombre: "." and "-") and the display texts ("," as decimal
// separator, blanks between groups, "– " as minus sign). Every blank U+0020 is ignored, the
// first comma is the decimal point and a leading en dash the minus sign; the reading stops at
// the first character that cannot continue the number. 0 when there is no number; ±infinity
// past the double range.
double LitValeur(const Texte& EcritureNombre);

}  // namespace tabrelle
