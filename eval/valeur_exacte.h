// The exact counterpart of a value of the calculation: a rational, or what is known of a value
// that is none or could not be kept.
#pragma once

#include "numbers/rationnel.h"

namespace tabrelle {

// Beyond this many digits in its numerator or denominator a rational is no longer kept.
inline constexpr int ChiffresExactsMax = 2000;

class ValeurExacte {
 public:
  enum class Nature {
    Rationnelle,
    Irrationnelle,  // certainly not rational (π, √2, cos 10°)
    Inconnue,       // made from irrational values: it may be rational or not (π – π)
    TropGrande,     // a rational past ChiffresExactsMax digits
    Indefinie,      // the exact calculation divides by 0 or leaves a function's domain
  };

  ValeurExacte() = default;
  ValeurExacte(std::int64_t n) : q_(n) {}  // NOLINT: a whole number is exact
  ValeurExacte(Rationnel q);               // NOLINT: TropGrande past the bound
  static ValeurExacte De(Nature n);

  Nature Genre() const { return nature_; }
  bool EstRationnelle() const { return nature_ == Nature::Rationnelle; }
  bool EstNulle() const { return EstRationnelle() && q_.EstNul(); }
  // The rational; only for a Rationnelle value.
  const Rationnel& Valeur() const { return q_; }

  ValeurExacte operator-() const;
  friend ValeurExacte operator+(const ValeurExacte& a, const ValeurExacte& b);
  friend ValeurExacte operator-(const ValeurExacte& a, const ValeurExacte& b);
  friend ValeurExacte operator*(const ValeurExacte& a, const ValeurExacte& b);
  friend ValeurExacte operator/(const ValeurExacte& a, const ValeurExacte& b);
  bool operator==(const ValeurExacte&) const = default;

 private:
  Nature nature_ = Nature::Rationnelle;
  Rationnel q_;
};

// m × 10^e for the exponent typed after ×10^: a whole e gives a rational, kept within bounds
// without computing a power that could only be too large.
ValeurExacte AppliqueExposantExact(const ValeurExacte& exposant, const ValeurExacte& mantisse);

// √x: a rational when x is the square of a rational.
ValeurExacte RacineExact(const ValeurExacte& x);

}  // namespace tabrelle
