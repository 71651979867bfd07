#include "web/json_web.h"

#include <cmath>
#include <cstdio>

#include "platform/conversions.h"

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
JsonWeb& JsonWeb::Cle(std::string_view nom) {
  Valeur(nom);
  texte_ += ':';
  apresCle_ = true;
  return *this;
}
JsonWeb& JsonWeb::Brut(std::string_view json) {
  Separe();
  texte_ += json;
  return *this;
}
JsonWeb& JsonWeb::Valeur(std::string_view utf8) {
  Separe();
  texte_ += '"';
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      texte_ += '\\';
      texte_ += static_cast<char>(c);
    } else if (c < 0x20) {
      char tampon[8];
      std::snprintf(tampon, sizeof tampon, "\\u%04x", c);
      texte_ += tampon;
    } else {
      texte_ += static_cast<char>(c);
    }
  }
  texte_ += '"';
  return *this;
}
JsonWeb& JsonWeb::Valeur(const Texte& texte) {
  return Valeur(std::string_view(VersUtf8(texte)));
}
JsonWeb& JsonWeb::Valeur(double x) {
  Separe();
  if (!std::isfinite(x)) {
    texte_ += "null";
    return *this;
  }
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.17g", x);
  texte_ += tampon;
  return *this;
}
JsonWeb& JsonWeb::Valeur(bool b) {
  Separe();
  texte_ += b ? "true" : "false";
  return *this;
}

}  // namespace tabrelle::web
