#include "numbers/lit_valeur.h"

namespace tabrelle {

double LitValeur(const Texte& EcritureNombre) {
  const char16_t TiretDemiCadratin = CharFromCode(150);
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
