#include "numbers/decimale_periodique.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tabrelle {

namespace {

// Digits after the comma of reste/den (reste < den), given the length of the part before the
// period; the same for machine integers and big ones.
template <typename Entier>
void Chiffres(Entier reste, const Entier& den, int avantPeriode, int chiffres,
              DecimalePeriodique& d) {
  std::string tous;
  tous.reserve(static_cast<std::size_t>(chiffres));
  // The remainder the period starts from, once the digits before it are written.
  Entier depart = reste;
  bool departConnu = avantPeriode == 0;
  for (int n = 1; n <= chiffres; ++n) {
    reste *= 10;
    const Entier chiffre = reste / den;
    reste -= chiffre * den;
    tous.push_back(static_cast<char>('0' + static_cast<int>(chiffre)));
    if (!departConnu) {
      if (n < avantPeriode) continue;
      if (reste == 0) break;  // the writing ends here
      depart = reste;
      departConnu = true;
      continue;
    }
    if (reste == depart) {  // the remainder comes back: the digits since then repeat
      d.fixe = tous.substr(0, static_cast<std::size_t>(avantPeriode));
      d.periode = tous.substr(static_cast<std::size_t>(avantPeriode));
      return;
    }
  }
  d.fixe = std::move(tous);
  d.tronquee = reste != 0;
}

// The number of digits before the period: the larger of the powers of 2 and of 5 in den, up
// to `plafond`.
template <typename Entier>
int AvantPeriode(Entier den, int plafond) {
  int deux = 0, cinq = 0;
  while (deux <= plafond && den % 2 == 0) {
    den /= 2;
    ++deux;
  }
  while (cinq <= plafond && den % 5 == 0) {
    den /= 5;
    ++cinq;
  }
  return std::max(deux, cinq);
}

}  // namespace

DecimalePeriodique DecomposeDecimale(const Rationnel& q, int chiffres) {
  DecimalePeriodique d;
  d.negatif = q.Signe() < 0;
  const GrandEntier& den = q.Denominateur();
  if (den == 1) {
    d.entiere = EnDecimal(abs(q.Numerateur()));
    return d;
  }
  GrandEntier entiere, reste;
  boost::multiprecision::divide_qr(abs(q.Numerateur()), den, entiere, reste);
  d.entiere = EnDecimal(entiere);
  if (reste.is_zero()) return d;
  // Below 2^60 ten times a remainder still fits in 64 bits.
  constexpr std::uint64_t Borne = std::uint64_t{1} << 60;
  if (den < Borne) {
    const auto den64 = static_cast<std::uint64_t>(den);
    const int avant = AvantPeriode(den64, chiffres);
    // No period can start past the digits given: the first `chiffres` digits are all.
    Chiffres(static_cast<std::uint64_t>(reste), den64, std::min(avant, chiffres + 1), chiffres, d);
  } else {
    const int avant = AvantPeriode(den, chiffres);
    Chiffres(reste, den, std::min(avant, chiffres + 1), chiffres, d);
  }
  return d;
}

std::string EcritDecimale(const DecimalePeriodique& d) {
  std::string t = d.negatif ? "-" : "";
  t += d.entiere;
  if (d.fixe.empty() && d.periode.empty()) return t;
  t += ',';
  t += d.fixe;
  if (!d.periode.empty()) t += '(' + d.periode + ')';
  if (d.tronquee) t += "…";
  return t;
}

}  // namespace tabrelle
