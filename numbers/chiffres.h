// The digits of a number as the runtime writes it, shared by the decimal and the scientific
// writers.
#pragma once

#include <string>

#include "platform/conversions.h"

namespace tabrelle {

struct Chiffres {
  std::string significatifs;  // no leading or trailing zeros; empty for 0
  int exposant = 0;           // power of ten of the first significant digit; 0 for 0
};

// Reads a number text of the runtime: an optional blank or "-", digits with "." or "," as
// decimal separator, an optional E-notation exponent.
Chiffres LitChiffres(VueTexte texte);

// The significant digits of a finite magnitude a as TextFromNumber gives them (15 digits).
Chiffres ChiffresSignificatifs(double a);

// Adds 1 to a string of decimal digits, keeping its leading zeros; returns true when the sum
// has one digit more (a carry out of the first digit).
bool Incremente(std::string& chiffres);

}  // namespace tabrelle
