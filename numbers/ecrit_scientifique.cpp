#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "numbers/chiffres.h"
#include "numbers/ecriture.h"

namespace tabrelle {

namespace {

constexpr double PlusPetit = 5e-100;         // rounds to the exponent -100
constexpr double TropGrand = 9.99999995e99;  // rounds to the exponent 100

constexpr int ExposantMax = 99;

// The power of ten of the first digit as written: a carry of the eight-digit rounding moves it
// up by one.
int Exposant(const Chiffres& g);

// Past the top, the test is on the digits as written: a value just below the limit whose
// 15-digit text rounds up to it would otherwise show the exponent 100.
bool HorsEchelle(double a) {
  if (std::isnan(a) || a >= TropGrand || (a > 0 && a < PlusPetit)) return true;
  return a >= 1e99 && Exposant(ChiffresSignificatifs(a)) > ExposantMax;
}

// The mantissa's digits: the first eight significant digits, half up on the ninth. When they
// carry to the next power of ten they are written 10000000.
struct Mantisse {
  std::string chiffres;
  bool retenue = false;
};

Mantisse Arrondit(const std::string& g) {
  Mantisse m{g.substr(0, 8)};
  if (g.size() > 8 && g[8] >= '5' && Incremente(m.chiffres)) {
    m.chiffres.resize(8);
    m.retenue = true;
  }
  return m;
}

int Exposant(const Chiffres& g) {
  return g.exposant + (Arrondit(g.significatifs).retenue ? 1 : 0);
}

Texte Moins() {
  return Texte{CharFromCode(150), u' '};
}

EcritureNombre Scientifique(Texte texte) {
  EcritureNombre e;
  e.texte = std::move(texte);
  e.scientifique = true;
  return e;
}

}  // namespace

EcritureNombre EcritScientDoubleChaine(double nbrd) {
  const Texte signe = nbrd < 0 ? Moins() : Texte();
  const double a = std::fabs(nbrd);
  EcritureNombre ecrit = Scientifique({});
  if (HorsEchelle(a)) {
    ecrit.texte = u"Affichage ??";
    ecrit.horsEchelle = true;
    return ecrit;
  }
  const Chiffres g = ChiffresSignificatifs(a);
  ecrit.approchee = g.significatifs.size() >= 9;
  const Mantisse m = Arrondit(g.significatifs);
  if (m.chiffres.empty()) {
    ecrit.texte = u"0";
    return ecrit;
  }
  ecrit.texte = signe;
  ecrit.texte.push_back(static_cast<char16_t>(m.chiffres[0]));
  if (m.chiffres.size() > 1) {
    ecrit.texte.push_back(u',');
    ecrit.texte.append(m.chiffres.begin() + 1, m.chiffres.end());
  }
  return ecrit;
}

EcritureNombre EcritExpDoubleChaine(double nbrd) {
  const double a = std::fabs(nbrd);
  if (HorsEchelle(a)) return Scientifique({});
  // The power of ten is that of the digits as written, not of the double: 0.9999999999999999
  // is written 1 and so has the exponent 0. Zero has the exponent 0.
  const Chiffres g = ChiffresSignificatifs(a);
  const int e = Exposant(g);
  const std::string chiffres = std::to_string(std::abs(e));
  Texte t = e < 0 ? Moins() : Texte();
  t.append(chiffres.begin(), chiffres.end());
  EcritureNombre ecrit = Scientifique(std::move(t));
  ecrit.puissance = e != 0;
  return ecrit;
}

ValeursAffichees ActualiseValeursaffichées(double valeur) {
  // Every key evaluates the whole sequence again and writes the same few values as the key
  // before it: the last values written are kept, by their bits (-0 and 0, or two NaNs, may
  // differ there). The writers read no state, so a kept writing is the writing.
  struct Ecrite {
    std::uint64_t bits;
    ValeursAffichees valeurs;
  };
  constexpr std::size_t Gardees = 16;
  thread_local std::vector<Ecrite> ecrites;
  thread_local std::size_t suivante = 0;
  std::uint64_t bits;  // the browser build's library has no std::bit_cast
  std::memcpy(&bits, &valeur, sizeof bits);
  for (const Ecrite& e : ecrites)
    if (e.bits == bits) return e.valeurs;
  ValeursAffichees v{EcritDoubleChaine(valeur), EcritScientDoubleChaine(valeur),
                     EcritExpDoubleChaine(valeur)};
  if (ecrites.size() < Gardees) {
    ecrites.push_back({bits, v});
  } else {
    ecrites[suivante] = {bits, v};
    suivante = (suivante + 1) % Gardees;
  }
  return v;
}

}  // namespace tabrelle
