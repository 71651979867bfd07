#include "web/clavier_web.h"

#include "platform/clavier_azerty.h"
#include "platform/conversions.h"

namespace tabrelle::web {

CodeTouche TraduitWeb(std::string_view cle, std::string_view code, int bits) {
  const CodeTouche autre{CodeAutreTouche, bits};
  Texte texte;
  if (!DepuisUtf8(cle, texte)) return autre;
  if (code.starts_with("Numpad")) {
    // With Num Lock off the keypad's keys name arrows and pages: no row names them there.
    std::optional<int> c;
    if (cle == "Enter")
      c = CodeToucheNommee(ToucheNommee::Entree);
    else if (texte.size() == 1)
      c = CodePaveNumerique(texte[0]);
    return {c.value_or(CodeAutreTouche), bits};
  }
  if (const auto nommee = ToucheNommeeDuNom(cle)) return {CodeToucheNommee(*nommee), bits};
  if (texte.size() != 1) return autre;
  return TraduitCaractere(texte[0], bits).value_or(autre);
}

}  // namespace tabrelle::web
