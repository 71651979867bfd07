#include "eval/valeur_exacte.h"

#include <utility>

namespace tabrelle {

namespace {

using Nature = ValeurExacte::Nature;

// Beyond this power of ten a nonzero rational within the bound cannot come back within it.
constexpr int ExposantMax = 2 * ChiffresExactsMax + 1;

// What a sum is when one term at least is not a known rational.
Nature NatureSomme(Nature a, Nature b) {
  if (a == Nature::Indefinie || b == Nature::Indefinie) return Nature::Indefinie;
  if (a == Nature::Inconnue || b == Nature::Inconnue) return Nature::Inconnue;
  const bool ia = a == Nature::Irrationnelle, ib = b == Nature::Irrationnelle;
  if (ia && ib) return Nature::Inconnue;
  if (ia || ib) return Nature::Irrationnelle;  // a rational plus an irrational
  return Nature::TropGrande;
}

// The same for a product of two factors that are not known rationals: a TropGrande value is a
// nonzero rational, so the rules are those of the sum.
Nature NatureProduit(Nature a, Nature b) {
  return NatureSomme(a, b);
}

}  // namespace

ValeurExacte::ValeurExacte(Rationnel q) : q_(std::move(q)) {
  if (DepasseChiffres(q_, ChiffresExactsMax)) {
    nature_ = Nature::TropGrande;
    q_ = Rationnel();
  }
}

ValeurExacte ValeurExacte::De(Nature n) {
  ValeurExacte v;
  v.nature_ = n;
  return v;
}

ValeurExacte ValeurExacte::operator-() const {
  if (!EstRationnelle()) return *this;
  return ValeurExacte(-q_);
}

ValeurExacte operator+(const ValeurExacte& a, const ValeurExacte& b) {
  if (a.EstRationnelle() && b.EstRationnelle()) return ValeurExacte(a.q_ + b.q_);
  if (a.EstNulle()) return b;
  if (b.EstNulle()) return a;
  return ValeurExacte::De(NatureSomme(a.nature_, b.nature_));
}

ValeurExacte operator-(const ValeurExacte& a, const ValeurExacte& b) {
  return a + (-b);
}

ValeurExacte operator*(const ValeurExacte& a, const ValeurExacte& b) {
  if (a.nature_ == Nature::Indefinie || b.nature_ == Nature::Indefinie)
    return ValeurExacte::De(Nature::Indefinie);
  // Zero times any real number is zero.
  if (a.EstNulle() || b.EstNulle()) return ValeurExacte();
  if (a.EstRationnelle() && b.EstRationnelle()) return ValeurExacte(a.q_ * b.q_);
  // A nonzero rational keeps the nature of the other factor.
  if (a.EstRationnelle()) return ValeurExacte::De(b.nature_);
  if (b.EstRationnelle()) return b * a;
  return ValeurExacte::De(NatureProduit(a.nature_, b.nature_));
}

ValeurExacte operator/(const ValeurExacte& a, const ValeurExacte& b) {
  if (b.EstNulle()) return ValeurExacte::De(Nature::Indefinie);
  if (b.nature_ == Nature::Indefinie) return b;
  if (b.EstRationnelle()) return a * ValeurExacte(Rationnel(1) / b.q_);
  // 1/b has the nature of b; an unknown b may be 0.
  if (b.nature_ == Nature::Inconnue && a.nature_ != Nature::Indefinie)
    return ValeurExacte::De(Nature::Inconnue);
  return a * ValeurExacte::De(b.nature_);
}

ValeurExacte AppliqueExposantExact(const ValeurExacte& exposant, const ValeurExacte& mantisse) {
  if (mantisse.EstNulle()) return mantisse;
  const bool entier = exposant.EstRationnelle() && exposant.Valeur().EstEntier();
  if (!mantisse.EstRationnelle()) {
    // A power of ten is a nonzero rational: the mantissa keeps its nature.
    if (entier || mantisse.Genre() == Nature::Indefinie) return mantisse;
    return ValeurExacte::De(Nature::Inconnue);
  }
  if (!entier) return ValeurExacte::De(Nature::Inconnue);
  const GrandEntier& e = exposant.Valeur().Numerateur();
  if (abs(e) > ExposantMax) return ValeurExacte::De(Nature::TropGrande);
  const int n = static_cast<int>(e);
  const GrandEntier p =
      boost::multiprecision::pow(GrandEntier(10), static_cast<unsigned>(n < 0 ? -n : n));
  const Rationnel& m = mantisse.Valeur();
  return n < 0 ? ValeurExacte(Rationnel(m.Numerateur(), m.Denominateur() * p))
               : ValeurExacte(Rationnel(m.Numerateur() * p, m.Denominateur()));
}

ValeurExacte RacineExact(const ValeurExacte& x) {
  if (!x.EstRationnelle()) {
    // The square root of a rational too large to keep may be rational or not; that of an
    // irrational is irrational, but its sign is not known here.
    return ValeurExacte::De(x.Genre() == Nature::Indefinie ? Nature::Indefinie : Nature::Inconnue);
  }
  if (x.Valeur().Signe() < 0) return ValeurExacte::De(Nature::Indefinie);
  Rationnel r;
  if (RacineExacte(x.Valeur(), r)) return ValeurExacte(std::move(r));
  return ValeurExacte::De(Nature::Irrationnelle);
}

}  // namespace tabrelle
