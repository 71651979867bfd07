// Exact rational numbers over big integers, for the exact value beside the calculator's
// doubles. A Rationnel is always irreducible, with a positive denominator.
#pragma once

#include <compare>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

// cpp_int.hpp includes <iostream>, though <istream> and <ostream> are all it uses. With
// libstdc++ each file that includes <iostream> makes the program build the standard streams
// and the C++ locale when it starts, which the window never uses (a third of a megabyte of the
// library's code mapped): its include guard, set around cpp_int.hpp only, keeps it out. A
// later #include <iostream> still gets it.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define TABRELLE_IOSTREAM_ECARTE
#endif
#include <boost/multiprecision/cpp_int.hpp>
#ifdef TABRELLE_IOSTREAM_ECARTE
#undef _GLIBCXX_IOSTREAM
#undef TABRELLE_IOSTREAM_ECARTE
#endif

namespace tabrelle {

using GrandEntier = boost::multiprecision::cpp_int;

class Rationnel {
 public:
  Rationnel() = default;
  Rationnel(std::int64_t entier) : num_(entier) {}  // NOLINT: an integer is a rational
  // num/den brought to lowest terms; den must not be 0.
  Rationnel(GrandEntier num, GrandEntier den);

  const GrandEntier& Numerateur() const { return num_; }
  const GrandEntier& Denominateur() const { return den_; }
  int Signe() const { return num_.sign(); }
  bool EstNul() const { return num_.is_zero(); }
  bool EstEntier() const { return den_ == 1; }

  Rationnel operator-() const;
  friend Rationnel operator+(const Rationnel& a, const Rationnel& b);
  friend Rationnel operator-(const Rationnel& a, const Rationnel& b);
  friend Rationnel operator*(const Rationnel& a, const Rationnel& b);
  // b must not be 0.
  friend Rationnel operator/(const Rationnel& a, const Rationnel& b);
  friend bool operator==(const Rationnel& a, const Rationnel& b) = default;
  friend std::strong_ordering operator<=>(const Rationnel& a, const Rationnel& b);

 private:
  struct DejaReduit {};
  Rationnel(GrandEntier num, GrandEntier den, DejaReduit)
      : num_(std::move(num)), den_(std::move(den)) {}

  GrandEntier num_{0};
  GrandEntier den_{1};
};

// Whether the numerator or the denominator has more than `chiffres` decimal digits.
bool DepasseChiffres(const Rationnel& q, int chiffres);
bool DepasseChiffres(const GrandEntier& n, int chiffres);

// The square root when q is the square of a rational; false otherwise (q < 0 included).
bool RacineExacte(const Rationnel& q, Rationnel& racine);

// a = b × quotient + reste with 0 ≤ reste < |b|; b must not be 0.
struct DivisionEuclidienne {
  GrandEntier quotient, reste;
};
DivisionEuclidienne DiviseEuclide(const GrandEntier& a, const GrandEntier& b);
GrandEntier Pgcd(const GrandEntier& a, const GrandEntier& b);  // ≥ 0

// A number as the calculator's typed text holds it: an optional "-", digits, at most one "."
// (before, between or after the digits). No digit at all reads as 0, as the calculator reads
// it. False for any other text, or when the number would have more than `chiffres` digits in
// its numerator or denominator.
enum class Lecture { Lu, TropGrand, Invalide };
Lecture LitRationnel(std::u16string_view texte, int chiffres, Rationnel& valeur);

// Decimal digits, "-" for a negative number.
std::string EnDecimal(const GrandEntier& n);

}  // namespace tabrelle
