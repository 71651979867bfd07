#include <cmath>
#include <cstdlib>
#include <string>

#include "core/calculatrice.h"
#include "numbers/chiffres.h"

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

}  // namespace

Texte Calculatrice::EcritScientDoubleChaine(double nbrd) {
  const Texte signe = nbrd < 0 ? Moins() : Texte();
  const double a = std::fabs(nbrd);
  if (HorsEchelle(a)) {
    Erreur = true;
    return u"Affichage ??";
  }
  const Chiffres g = ChiffresSignificatifs(a);
  if (ModeScientifique()) Label1[2].Visible = g.significatifs.size() >= 9;
  const Mantisse m = Arrondit(g.significatifs);
  if (m.chiffres.empty()) return u"0";
  Texte t = signe;
  t.push_back(static_cast<char16_t>(m.chiffres[0]));
  if (m.chiffres.size() > 1) {
    t.push_back(u',');
    t.append(m.chiffres.begin() + 1, m.chiffres.end());
  }
  return t;
}

Texte Calculatrice::EcritExpDoubleChaine(double nbrd) {
  const double a = std::fabs(nbrd);
  if (HorsEchelle(a)) return {};
  // The power of ten is that of the digits as written, not of the double: 0.9999999999999999
  // is written 1 and so has the exponent 0. Zero has the exponent 0.
  const Chiffres g = ChiffresSignificatifs(a);
  const int e = Exposant(g);
  const std::string chiffres = std::to_string(std::abs(e));
  Texte t = e < 0 ? Moins() : Texte();
  t.append(chiffres.begin(), chiffres.end());
  if (ModeScientifique()) {
    LblEcran[2].Visible = e != 0;
    LblEcran[3].Visible = e != 0;
  }
  return t;
}

// The order sets the approximation sign from the writer of the mode in force.
void Calculatrice::ActualiseValeursaffichées() {
  ChaineDecimale = EcritDoubleChaine(Valeur);
  ChaineMantisse = EcritScientDoubleChaine(Valeur);
  ChaineExposant = EcritExpDoubleChaine(Valeur);
}

}  // namespace tabrelle
