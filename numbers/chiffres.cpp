/*
 * Turns a number text into its significant digits and the power of ten of the first one, and adds
 * one to such digits when a writer rounds up. ChiffresSignificatifs formats the double and reads
 * that text back, so rounding works on the decimal digits as written.
 */
#include "numbers/chiffres.h"

namespace tabrelle {

Chiffres LitChiffres(VueTexte texte) {
  Chiffres c;
  std::size_t i = 0;
  const std::size_t n = texte.size();
  while (i < n && (texte[i] == u' ' || texte[i] == u'-'))
    ++i;
  int entiers = 0, zerosEnTete = 0;
  bool separateur = false;
  for (; i < n; ++i) {
    const char16_t ch = texte[i];
    if ((ch == u'.' || ch == u',') && !separateur) {
      separateur = true;
      continue;
    }
    if (!EstChiffre(ch)) break;
    if (!separateur) ++entiers;
    if (c.significatifs.empty() && ch == u'0')
      ++zerosEnTete;
    else
      c.significatifs.push_back(static_cast<char>(ch));
  }
  int puissance = 0;
  if (i < n && (texte[i] == u'E' || texte[i] == u'e')) {
    ++i;
    bool negatif = false;
    if (i < n && (texte[i] == u'+' || texte[i] == u'-')) negatif = texte[i++] == u'-';
    // A double's exponent has at most three digits; the bound only guards the sum.
    for (; i < n && EstChiffre(texte[i]); ++i)
      if (puissance < 100000) puissance = puissance * 10 + (texte[i] - u'0');
    if (negatif) puissance = -puissance;
  }
  while (!c.significatifs.empty() && c.significatifs.back() == '0')
    c.significatifs.pop_back();
  // With "0.00123", one integer digit and three leading zeros give 1 - 1 - 3 = -3. Zero has no
  // significant digit and keeps the default exponent 0.
  if (!c.significatifs.empty()) c.exposant = entiers - 1 - zerosEnTete + puissance;
  return c;
}

Chiffres ChiffresSignificatifs(double a) {
  return LitChiffres(TextFromNumber(a));
}

bool Incremente(std::string& chiffres) {
  for (auto p = chiffres.rbegin(); p != chiffres.rend(); ++p) {
    if (*p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  // Every digit was 9 and is now 0: "999" becomes "1000".
  chiffres.insert(chiffres.begin(), '1');
  return true;
}

}  // namespace tabrelle
