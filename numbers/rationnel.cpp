/*
 * Exact arithmetic on fractions kept in lowest terms with a positive denominator, zero being 0/1.
 * The public constructor establishes this form with a gcd, while the operators work out results
 * already in it and pass DejaReduit to skip that step. Each value thus has a single
 * representation, which the memberwise equality relies on. LitRationnel builds values from typed
 * text and refuses those whose reduced form exceeds the digit limit.
 */
#include "numbers/rationnel.h"

#include <limits>
#include <utility>

namespace tabrelle {

namespace {

using boost::multiprecision::divide_qr;

const GrandEntier& Un() {
  static const GrandEntier un{1};
  return un;
}

GrandEntier PuissanceDeDix(unsigned n) {
  return boost::multiprecision::pow(GrandEntier(10), n);
}

}  // namespace

Rationnel::Rationnel(GrandEntier num, GrandEntier den)
    : num_(std::move(num)), den_(std::move(den)) {
  if (den_.sign() < 0) {
    num_ = -num_;
    den_ = -den_;
  }
  if (num_.is_zero()) {
    den_ = 1;
    return;
  }
  if (den_ == 1) return;
  const GrandEntier g = gcd(num_, den_);
  if (g != 1) {
    num_ /= g;
    den_ /= g;
  }
}

Rationnel Rationnel::operator-() const {
  return Rationnel(-num_, den_, DejaReduit{});
}

Rationnel operator+(const Rationnel& a, const Rationnel& b) {
  if (a.den_ == 1 && b.den_ == 1) return Rationnel(a.num_ + b.num_, Un(), Rationnel::DejaReduit{});
  // Henrici: only the common part of the denominators can cancel.
  const GrandEntier g = gcd(a.den_, b.den_);
  if (g == 1)
    return Rationnel(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_, Rationnel::DejaReduit{});
  const GrandEntier bg = b.den_ / g;
  // For 1/6 + 1/10, g is 2 and t is 1·5 + 1·3 = 8; g2 = gcd(8, 2) = 2, so the denominator is 3·5 =
  // 15 and the sum 4/15.
  GrandEntier t = a.num_ * bg + b.num_ * (a.den_ / g);
  if (t.is_zero()) return Rationnel();
  const GrandEntier g2 = gcd(t, g);
  GrandEntier den = (a.den_ / g) * (b.den_ / g2);
  if (g2 != 1) t /= g2;
  return Rationnel(std::move(t), std::move(den), Rationnel::DejaReduit{});
}

Rationnel operator-(const Rationnel& a, const Rationnel& b) {
  return a + (-b);
}

Rationnel operator*(const Rationnel& a, const Rationnel& b) {
  if (a.num_.is_zero() || b.num_.is_zero()) return Rationnel();
  if (a.den_ == 1 && b.den_ == 1) return Rationnel(a.num_ * b.num_, Un(), Rationnel::DejaReduit{});
  // Cross reduction keeps the factors small.
  const GrandEntier g1 = gcd(a.num_, b.den_);
  // Each operand is already reduced, so only a numerator and the other operand's denominator can
  // share a factor. For 2/3 × 9/4, g1 is 2 and g2 is 3, which gives 3/2.
  const GrandEntier g2 = gcd(b.num_, a.den_);
  return Rationnel((a.num_ / g1) * (b.num_ / g2), (a.den_ / g2) * (b.den_ / g1),
                   Rationnel::DejaReduit{});
}

Rationnel operator/(const Rationnel& a, const Rationnel& b) {
  // Swapping the two parts keeps them coprime; a negative numerator has its sign moved so that the
  // new denominator stays positive, as -2/3 gives -3/2.
  const Rationnel inverse = b.num_.sign() < 0 ? Rationnel(-b.den_, -b.num_, Rationnel::DejaReduit{})
                                              : Rationnel(b.den_, b.num_, Rationnel::DejaReduit{});
  return a * inverse;
}

std::strong_ordering operator<=>(const Rationnel& a, const Rationnel& b) {
  if (a.den_ == b.den_) return a.num_.compare(b.num_) <=> 0;
  // Both denominators are positive, so cross multiplication keeps the order.
  const GrandEntier gauche = a.num_ * b.den_, droite = b.num_ * a.den_;
  return gauche.compare(droite) <=> 0;
}

bool DepasseChiffres(const GrandEntier& n, int chiffres) {
  // Zero has no set bit for msb to find.
  if (n.is_zero()) return false;
  // 10^c lies between 2^(3.32 c) and 2^(3.33 c): the bit length decides but near the bound.
  const double bits = static_cast<double>(msb(abs(n))) + 1;
  const double seuil = chiffres * 3.321928094887362;
  if (bits < seuil - 1) return false;
  if (bits > seuil + 1) return true;
  // With a limit of 3 digits, 999 and 1000 both have 10 bits, close to the threshold of 9.97, and
  // only this comparison tells them apart.
  return abs(n) >= PuissanceDeDix(static_cast<unsigned>(chiffres));
}

bool DepasseChiffres(const Rationnel& q, int chiffres) {
  return DepasseChiffres(q.Numerateur(), chiffres) || DepasseChiffres(q.Denominateur(), chiffres);
}

bool RacineExacte(const Rationnel& q, Rationnel& racine) {
  if (q.Signe() < 0) return false;
  // The integer root is rounded down, so squaring it back shows whether it was exact. Numerator
  // and denominator are coprime, so the fraction is a square only if both are; racine is left
  // alone otherwise.
  const GrandEntier rn = sqrt(q.Numerateur());
  if (rn * rn != q.Numerateur()) return false;
  const GrandEntier rd = sqrt(q.Denominateur());
  if (rd * rd != q.Denominateur()) return false;
  racine = Rationnel(rn, rd);
  return true;
}

DivisionEuclidienne DiviseEuclide(const GrandEntier& a, const GrandEntier& b) {
  DivisionEuclidienne d;
  divide_qr(a, b, d.quotient, d.reste);  // truncated toward zero
  // Moves a negative remainder into 0 ≤ reste < |b|: -7 by 2 is truncated to -3 remainder -1, then
  // becomes -4 remainder 1. With b = -2, the quotient goes from 3 to 4.
  if (d.reste.sign() < 0) {
    d.reste += abs(b);
    d.quotient -= b.sign();
  }
  return d;
}

GrandEntier Pgcd(const GrandEntier& a, const GrandEntier& b) {
  return gcd(abs(a), abs(b));
}

Lecture LitRationnel(std::u16string_view texte, int chiffres, Rationnel& valeur) {
  bool negatif = false;
  if (!texte.empty() && texte.front() == u'-') {
    negatif = true;
    texte.remove_prefix(1);
  }
  std::string entier, decimales;
  bool point = false;
  for (char16_t c : texte) {
    if (c == u'.' && !point) {
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      (point ? decimales : entier).push_back(static_cast<char>(c));
    } else {
      return Lecture::Invalide;
    }
  }
  entier.erase(0, entier.find_first_not_of('0'));
  // When the decimals are all zeros the search returns npos, and npos + 1 wraps to 0, so the whole
  // string is erased.
  decimales.erase(decimales.find_last_not_of('0') + 1);
  // A whole part longer than the bound is past it; so is a long fraction, whose denominator
  // keeps at least a factor 2 or 5 for each of its digits.
  if (static_cast<int>(entier.size()) > chiffres ||
      static_cast<double>(decimales.size()) > chiffres * 3.321928094887362 + 1)
    return Lecture::TropGrand;
  std::string tous = entier + decimales;
  // The big integer's constructor takes a leading 0 as the mark of octal, so the zeros must go
  // before the conversion.
  tous.erase(0, tous.find_first_not_of('0'));
  if (tous.empty()) {
    valeur = Rationnel();
    return Lecture::Lu;
  }
  GrandEntier num(tous);
  if (negatif) num = -num;
  Rationnel q(std::move(num), PuissanceDeDix(static_cast<unsigned>(decimales.size())));
  // The limit applies after reduction: "0.05" is read as 5/100 but judged as 1/20. valeur is
  // assigned only once the number is accepted.
  if (DepasseChiffres(q, chiffres)) return Lecture::TropGrand;
  valeur = std::move(q);
  return Lecture::Lu;
}

std::string EnDecimal(const GrandEntier& n) {
  // Most values fit a machine integer, which writes itself much faster.
  if (n >= std::numeric_limits<std::int64_t>::min() &&
      n <= std::numeric_limits<std::int64_t>::max())
    return std::to_string(static_cast<std::int64_t>(n));
  return n.str();
}

}  // namespace tabrelle
