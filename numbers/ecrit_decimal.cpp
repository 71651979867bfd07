#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/chiffres.h"
#include "numbers/ecriture.h"

namespace tabrelle {

namespace {

constexpr double TropGrand = 99999999.5;  // rounds to nine integer digits
constexpr double TropPetit = 0.00000005;  // rounds to 0 at the eighth decimal

// The integer digits of the value (a single 0 below 1) followed by its decimals, as the
// runtime writes them with 15 digits, and how many of them are integer digits.
struct Positionnel {
  std::string chiffres;
  int entiers = 1;
};

Positionnel EnPositionnel(const Chiffres& c) {
  Positionnel p;
  if (c.exposant >= 0) {
    p.entiers = c.exposant + 1;
    p.chiffres = c.significatifs;
    if (p.chiffres.size() < static_cast<std::size_t>(p.entiers))
      p.chiffres.append(static_cast<std::size_t>(p.entiers) - p.chiffres.size(), '0');
  } else {
    p.chiffres.assign(static_cast<std::size_t>(-c.exposant), '0');
    p.chiffres += c.significatifs;
  }
  return p;
}

// Groups of three from the comma both ways; trailing zeros of the decimals and a bare comma
// are dropped.
Texte Groupe(std::string_view entiers, std::string_view decimales) {
  Texte t;
  for (std::size_t i = 0; i < entiers.size(); ++i) {
    if (i > 0 && (entiers.size() - i) % 3 == 0) t.push_back(u' ');
    t.push_back(static_cast<char16_t>(entiers[i]));
  }
  t.push_back(u',');
  for (std::size_t i = 0; i < decimales.size(); ++i) {
    if (i > 0 && i % 3 == 0) t.push_back(u' ');
    t.push_back(static_cast<char16_t>(decimales[i]));
  }
  while (t.back() == u'0' || t.back() == u' ')
    t.pop_back();
  if (t.back() == u',') t.pop_back();
  return t;
}

EcritureNombre Decimale(Texte texte, std::optional<bool> approchee = std::nullopt) {
  EcritureNombre e;
  e.texte = std::move(texte);
  e.approchee = approchee;
  return e;
}

}  // namespace

EcritureNombre EcritDoubleChaine(double nbrd) {
  const double a = std::fabs(nbrd);
  if (std::isnan(a) || a >= TropGrand) return Decimale(u"Affichage ??");
  if (a < TropPetit) return Decimale(u"0");
  const Texte signe = nbrd < 0 ? Texte{CharFromCode(150), u' '} : Texte();

  // The system's separator may be "," or "."; both read the same. The integer digits are
  // counted on the text too, so that 9.999999999999998, written 10, has two of them.
  Positionnel p = EnPositionnel(LitChiffres(LocaleTextFromNumber(a)));
  std::string d = p.chiffres.substr(0, 9);

  // Half up on the ninth digit only, as the digits stand in the text.
  std::string huit = d.substr(0, 8);
  if (d.size() == 9 && d[8] >= '5' && Incremente(huit)) ++p.entiers;
  // Just below the limit, the 15-digit text may already round to nine integer digits.
  if (p.entiers > 8) return Decimale(u"Affichage ??");
  const std::size_t k = static_cast<std::size_t>(p.entiers);
  const std::string_view vue(huit);
  return Decimale(signe + Groupe(vue.substr(0, k), vue.substr(std::min(k, vue.size()))),
                  d.size() == 9);
}

}  // namespace tabrelle
