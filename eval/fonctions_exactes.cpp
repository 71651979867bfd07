// The seven functions over exact values. An angle is in degrees; by Niven's theorem the sine
// and cosine of a rational angle are rational only at 0, ±1/2 and ±1, its tangent only at 0
// and ±1, so every other rational angle, and every inverse of another rational, is irrational.
#include <array>
#include <optional>

#include "eval/evaluation_exacte.h"

namespace tabrelle {

namespace {

using Nature = ValeurExacte::Nature;

struct Special {
  int x;  // an angle in degrees, or twice a value (the values are halves)
  int y;  // the value, halved, or the angle
};

// The whole angle in [0, periode) when x is a whole number of degrees.
std::optional<int> AngleEntier(const Rationnel& x, int periode) {
  if (!x.EstEntier()) return std::nullopt;
  const DivisionEuclidienne d = DiviseEuclide(x.Numerateur(), GrandEntier(periode));
  return static_cast<int>(d.reste);
}

// Twice x, when it is a whole number: the special values are halves.
std::optional<int> DoubleEntier(const Rationnel& x) {
  const Rationnel d = x * Rationnel(2);
  if (!d.EstEntier() || abs(d.Numerateur()) > 2) return std::nullopt;
  return static_cast<int>(d.Numerateur());
}

// sin, cos: angle → twice the value.
constexpr std::array<Special, 8> SinusSpeciaux = {
    {{0, 0}, {30, 1}, {90, 2}, {150, 1}, {180, 0}, {210, -1}, {270, -2}, {330, -1}}};
constexpr std::array<Special, 8> CosinusSpeciaux = {
    {{0, 2}, {60, 1}, {90, 0}, {120, -1}, {180, -2}, {240, -1}, {270, 0}, {300, 1}}};
// Twice the value → the angle.
constexpr std::array<Special, 5> AcosSpeciaux = {{{2, 0}, {1, 60}, {0, 90}, {-1, 120}, {-2, 180}}};
constexpr std::array<Special, 5> AsinSpeciaux = {{{-2, -90}, {-1, -30}, {0, 0}, {1, 30}, {2, 90}}};

template <std::size_t N>
std::optional<int> Cherche(const std::array<Special, N>& table, int x) {
  for (const Special& s : table)
    if (s.x == x) return s.y;
  return std::nullopt;
}

ValeurExacte Irrationnel() {
  return ValeurExacte::De(Nature::Irrationnelle);
}

ValeurExacte Moitie(int deux) {
  return ValeurExacte(Rationnel(deux, 2));
}

ValeurExacte SinusOuCosinus(const Rationnel& x, const std::array<Special, 8>& table) {
  const auto a = AngleEntier(x, 360);
  if (!a) return Irrationnel();
  const auto v = Cherche(table, *a);
  return v ? Moitie(*v) : Irrationnel();
}

ValeurExacte Tangente(const Rationnel& x) {
  const auto a = AngleEntier(x, 180);
  if (!a) return Irrationnel();
  if (*a == 90) return ValeurExacte::De(Nature::Indefinie);
  if (*a == 0) return ValeurExacte(0);
  if (*a == 45) return ValeurExacte(1);
  if (*a == 135) return ValeurExacte(-1);
  return Irrationnel();
}

ValeurExacte Inverse(const Rationnel& x, const std::array<Special, 5>& table) {
  if (x > Rationnel(1) || x < Rationnel(-1)) return ValeurExacte::De(Nature::Indefinie);
  const auto d = DoubleEntier(x);
  const auto angle = d ? Cherche(table, *d) : std::nullopt;
  return angle ? ValeurExacte(*angle) : Irrationnel();
}

ValeurExacte Atan(const Rationnel& x) {
  if (x == Rationnel(0)) return ValeurExacte(0);
  if (x == Rationnel(1)) return ValeurExacte(45);
  if (x == Rationnel(-1)) return ValeurExacte(-45);
  return Irrationnel();
}

ValeurExacte SansFacteur(const ValeurExacte& x, int f) {
  if (f == fonction::Racine) return RacineExact(x);
  // A function of a value not known exactly may take any value.
  if (!x.EstRationnelle())
    return ValeurExacte::De(x.Genre() == Nature::Indefinie ? Nature::Indefinie : Nature::Inconnue);
  const Rationnel& q = x.Valeur();
  switch (f) {
    case fonction::Cosinus:
      return SinusOuCosinus(q, CosinusSpeciaux);
    case fonction::Sinus:
      return SinusOuCosinus(q, SinusSpeciaux);
    case fonction::Tangente:
      return Tangente(q);
    case fonction::Acos:
      return Inverse(q, AcosSpeciaux);
    case fonction::Asin:
      return Inverse(q, AsinSpeciaux);
    default:
      return Atan(q);
  }
}

}  // namespace

ValeurExacte FonctionExacte(int f, const ValeurExacte& x, const ValeurExacte& facteur) {
  return facteur * SansFacteur(x, f);
}

}  // namespace tabrelle
