#include "numbers/lit_valeur.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tabrelle {

namespace {

constexpr std::array<double, 16> PuissancesDeDix = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The typed numbers and most display texts: a sign, at most 15 digits and one decimal point,
// nothing else. Both the digits as a whole number and the power of ten are exact doubles, so
// one division rounds as the full reading does. Anything else is left to it.
std::optional<double> LectureCourte(const Texte& texte, char16_t tiret) {
  std::size_t i = 0;
  const bool negatif = !texte.empty() && (texte[0] == u'-' || texte[0] == tiret);
  if (negatif) ++i;
  std::int64_t chiffres = 0;
  int nombre = 0, decimales = 0;
  bool virgule = false;
  for (; i < texte.size(); ++i) {
    const char16_t c = texte[i];
    if (c >= u'0' && c <= u'9') {
      if (++nombre > 15) return std::nullopt;
      chiffres = chiffres * 10 + (c - u'0');
      if (virgule) ++decimales;
    } else if ((c == u',' || c == u'.') && !virgule) {
      virgule = true;
    } else {
      return std::nullopt;
    }
  }
  if (nombre == 0) return std::nullopt;
  const double v = static_cast<double>(chiffres) / PuissancesDeDix[decimales];
  return negatif ? -v : v;
}

}  // namespace

double LitValeur(const Texte& EcritureNombre) {
  const char16_t TiretDemiCadratin = CharFromCode(150);
  // Read again at nearly every token of every evaluation.
  if (const auto v = LectureCourte(EcritureNombre, TiretDemiCadratin)) return *v;
  Texte t;
  t.reserve(EcritureNombre.size() + 1);
  bool virgule = false;
  for (char16_t c : EcritureNombre) {
    if (c == u' ') continue;
    if (c == u',' && !virgule) {
      virgule = true;
      c = u'.';
    }
    t.push_back(c);
  }
  if (!t.empty() && t.front() == TiretDemiCadratin) t.front() = u'-';
  return NumberFromText(t);
}

}  // namespace tabrelle
