/*
 * Turns a number into text by rounding it once to 15 digits and then placing the comma by hand.
 * TexteTableur picks which number the panel stands for and passes it to NombreTableur.
 */
#include "ui/copie_tableur.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "numbers/lit_valeur.h"
#include "platform/nombres_ascii.h"

namespace tabrelle {

Texte NombreTableur(double x) {
  if (!std::isfinite(x)) return {};
  // Also catches negative zero, which therefore gets no minus sign.
  if (x == 0) return u"0";
  // "d.dddddddddddddde±XX": the 15 significant digits, rounded once.
  const std::string s = ascii::Scientifique(std::fabs(x), 14);
  const auto e = s.find('e');
  std::string chiffres = s.substr(0, 1) + s.substr(2, e - 2);
  // Read after rounding: 999999999999999.9 becomes 1 with exponent 15 and is written "1E+15".
  const int exposant = std::atoi(s.c_str() + e + 1);
  while (chiffres.size() > 1 && chiffres.back() == '0')
    chiffres.pop_back();

  std::string t = x < 0 ? "-" : "";
  if (exposant >= -5 && exposant < 15) {
    if (exposant < 0) {
      // 0.00125 has exponent -3 and digits "125": two zeros follow the comma.
      t += "0," + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    } else {
      const auto entiers = static_cast<std::size_t>(exposant) + 1;
      if (chiffres.size() <= entiers) {
        // Puts back zeros trimmed above: 1200 has digits "12" and needs four.
        t += chiffres + std::string(entiers - chiffres.size(), '0');
      } else {
        t += chiffres.substr(0, entiers) + "," + chiffres.substr(entiers);
      }
    }
  } else {
    t += chiffres.substr(0, 1);
    if (chiffres.size() > 1) t += "," + chiffres.substr(1);
    const int a = std::abs(exposant);
    t += exposant < 0 ? "E-" : "E+";
    if (a < 10) t += '0';
    t += std::to_string(a);
  }
  return Texte(t.begin(), t.end());
}

Texte TexteTableur(const Calculatrice& c) {
  if (c.Erreur) return c.ChaineMantisse;
  // A number being typed is on the panel as typed, before the evaluation has taken it.
  if (c.SaisieEnCours && !c.ExposantAttendu && !c.SaisieExposant)
    return NombreTableur(LitValeur(c.SaisieNombre));
  return NombreTableur(c.Valeur);
}

}  // namespace tabrelle
