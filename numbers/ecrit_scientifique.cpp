#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "numbers/chiffres.h"
#include "numbers/ecriture.h"
#include "platform/ecritures_gardees.h"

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
  // The writers read no state, so a kept writing is the writing.
  thread_local EcrituresGardees<ValeursAffichees, 16> gardees;
  return gardees.Ecrite(valeur, [](double v) {
    return ValeursAffichees{EcritDoubleChaine(v), EcritScientDoubleChaine(v),
                            EcritExpDoubleChaine(v)};
  });
}

}  // namespace tabrelle
