/*
 * Builds JSON by appending to one string, while two flags decide where commas go. Values and
 * opening brackets go through Separe first; closing brackets don't. The caller keeps brackets
 * balanced and follows each key with one value.
 */
#include "web/json_web.h"

#include <cmath>
#include <cstdio>

#include "platform/conversions.h"
#include "platform/nombres_ascii.h"

namespace tabrelle::web {

void JsonWeb::Separe() {
  if (apresCle_) {
    apresCle_ = false;
    return;
  }
  if (!premier_) texte_ += ',';
  premier_ = false;
}

JsonWeb& JsonWeb::Objet() {
  Separe();
  texte_ += '{';
  premier_ = true;
  return *this;
}
// One flag serves every depth: once closed, this object is itself an element of its parent, so the
// next sibling needs a comma.
JsonWeb& JsonWeb::FinObjet() {
  texte_ += '}';
  premier_ = false;
  return *this;
}
JsonWeb& JsonWeb::Tableau() {
  Separe();
  texte_ += '[';
  premier_ = true;
  return *this;
}
JsonWeb& JsonWeb::FinTableau() {
  texte_ += ']';
  premier_ = false;
  return *this;
}
// The flag is set after the name is written, or the name's own Separe would use it up.
JsonWeb& JsonWeb::Cle(std::string_view nom) {
  Valeur(nom);
  texte_ += ':';
  apresCle_ = true;
  return *this;
}
// Goes in unescaped, so it must be one complete JSON value.
JsonWeb& JsonWeb::Brut(std::string_view json) {
  Separe();
  texte_ += json;
  return *this;
}
JsonWeb& JsonWeb::Valeur(std::string_view utf8) {
  Separe();
  texte_ += '"';
  // Runs of characters that need no escape go in at once.
  std::size_t debut = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Unsigned, so that UTF-8 bytes from 0x80 up aren't taken for control characters.
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c != '"' && c != '\\' && c >= 0x20) continue;
    texte_.append(utf8, debut, i - debut);
    if (c == '"' || c == '\\') {
      texte_ += '\\';
      texte_ += static_cast<char>(c);
    } else {
      char tampon[8];
      std::snprintf(tampon, sizeof tampon, "\\u%04x", c);
      texte_ += tampon;
    }
    debut = i + 1;
  }
  texte_.append(utf8, debut);
  texte_ += '"';
  return *this;
}
JsonWeb& JsonWeb::Valeur(const Texte& texte) {
  return Valeur(std::string_view(VersUtf8(texte)));
}
// JSON has no NaN or infinity, hence null. 3.0 is written as 3.
JsonWeb& JsonWeb::Valeur(double x) {
  Separe();
  if (!std::isfinite(x)) {
    texte_ += "null";
  } else if (x == std::trunc(x) && std::fabs(x) < 9007199254740992.0) {
    // Places and colours are whole numbers: no need for the C library's printf.
    texte_ += std::to_string(static_cast<long long>(x));
  } else {
    // 17 digits read back to the same double.
    if (x < 0) texte_ += '-';
    texte_ += ascii::Scientifique(std::fabs(x), 16);
  }
  return *this;
}

JsonWeb& JsonWeb::Valeur(bool b) {
  Separe();
  texte_ += b ? "true" : "false";
  return *this;
}

}  // namespace tabrelle::web
