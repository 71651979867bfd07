// The decimal writing of a rational, with its period: long division, digit by digit.
#pragma once

#include <string>

#include "numbers/rationnel.h"

namespace tabrelle {

struct DecimalePeriodique {
  bool negatif = false;
  std::string entiere = "0";  // the digits of the whole part
  std::string fixe;           // the digits after the comma that come before the period
  std::string periode;        // the digits that repeat; empty when the writing ends
  bool tronquee = false;      // `fixe` holds only the first digits, and more follow
};

// Up to `chiffres` digits after the comma: all of them when the writing ends within them, the
// period when it ends within them, otherwise the first `chiffres` digits.
DecimalePeriodique DecomposeDecimale(const Rationnel& q, int chiffres = 60);

// "1,58(3)", "-0,375", "12": decimal comma, "-" for a negative number, no grouping, the period
// in parentheses and "…" after a writing cut short.
std::string EcritDecimale(const DecimalePeriodique& d);

}  // namespace tabrelle
