// The value as a French spreadsheet reads it, for Ctrl+Shift+C.
#pragma once

#include "core/calculatrice.h"

namespace tabrelle {

// Up to 15 significant digits, decimal comma, no grouping, "-" for minus; E notation
// ("1,5E+20", "1E-06") outside 1e-5 <= |x| < 1e15. Not a number or infinite: "".
Texte NombreTableur(double x);

// The value on the result panel in that writing; under an error, the message.
Texte TexteTableur(const Calculatrice& c);

}  // namespace tabrelle
