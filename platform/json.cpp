#include "platform/json.h"

#include <cmath>
#include <string>

#include "platform/conversions.h"
#include "platform/nombres_ascii.h"

namespace tabrelle {

namespace {

// %.17g in the C locale, whatever the locale in force: fixed for exponents -4 to 16,
// scientific beyond, without trailing zeros.
std::string Dix7Chiffres(double x) {
  const std::string e = ascii::Scientifique(x, 16);  // [-]d.dddddddddddddddde±XX
  const std::size_t pe = e.find('e');
  const bool negatif = e.front() == '-';
  std::string chiffres;
  for (std::size_t i = negatif ? 1 : 0; i < pe; ++i)
    if (e[i] != '.') chiffres += e[i];
  const int exposant = std::stoi(e.substr(pe + 1));
  std::string s = negatif ? "-" : "";
  const auto sansZeros = [](std::string f) {
    while (!f.empty() && f.back() == '0')
      f.pop_back();
    return f;
  };
  if (exposant >= -4 && exposant < 17) {
    std::string entier, fraction;
    if (exposant >= 0) {
      entier = chiffres.substr(0, static_cast<std::size_t>(exposant) + 1);
      fraction = chiffres.substr(static_cast<std::size_t>(exposant) + 1);
    } else {
      entier = "0";
      fraction = std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    }
    fraction = sansZeros(fraction);
    s += entier;
    if (!fraction.empty()) s += '.' + fraction;
    return s;
  }
  const std::string fraction = sansZeros(chiffres.substr(1));
  s += chiffres.front();
  if (!fraction.empty()) s += '.' + fraction;
  return s + e.substr(pe);
}

}  // namespace

void Json::Separe() {
  if (apresCle_) {
    apresCle_ = false;
    return;
  }
  if (!premier_) texte_ += ',';
  premier_ = false;
}

Json& Json::Objet() {
  Separe();
  texte_ += '{';
  premier_ = true;
  return *this;
}

Json& Json::FinObjet() {
  texte_ += '}';
  premier_ = false;
  return *this;
}

Json& Json::Tableau() {
  Separe();
  texte_ += '[';
  premier_ = true;
  return *this;
}

Json& Json::FinTableau() {
  texte_ += ']';
  premier_ = false;
  return *this;
}

Json& Json::Cle(std::string_view nom) {
  Valeur(nom);
  texte_ += ':';
  apresCle_ = true;
  return *this;
}

Json& Json::Brut(std::string_view json) {
  Separe();
  texte_ += json;
  return *this;
}

Json& Json::Valeur(std::string_view utf8) {
  Separe();
  texte_ += '"';
  // Runs of characters that need no escape go in at once.
  std::size_t debut = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c != '"' && c != '\\' && c >= 0x20) continue;
    texte_.append(utf8, debut, i - debut);
    debut = i + 1;
    switch (c) {
      case '"':
        texte_ += "\\\"";
        break;
      case '\\':
        texte_ += "\\\\";
        break;
      case '\n':
        texte_ += "\\n";
        break;
      case '\r':
        texte_ += "\\r";
        break;
      case '\t':
        texte_ += "\\t";
        break;
      default: {
        constexpr char Hex[] = "0123456789abcdef";
        texte_ += "\\u00";
        texte_ += Hex[c >> 4];
        texte_ += Hex[c & 15];
      }
    }
  }
  texte_.append(utf8, debut);
  texte_ += '"';
  return *this;
}

Json& Json::Valeur(const Texte& texte) {
  return Valeur(std::string_view(VersUtf8(texte)));
}

Json& Json::Valeur(bool b) {
  Separe();
  texte_ += b ? "true" : "false";
  return *this;
}

Json& Json::Valeur(int n) {
  Separe();
  texte_ += std::to_string(n);
  return *this;
}

Json& Json::Valeur(unsigned n) {
  Separe();
  texte_ += std::to_string(n);
  return *this;
}

Json& Json::Valeur(double x) {
  Separe();
  if (!std::isfinite(x)) {
    if (nonFini_ == NonFini::Nul)
      texte_ += "null";
    else
      texte_ += std::isnan(x) ? "\"nan\"" : x > 0 ? "\"inf\"" : "\"-inf\"";
  } else if (x == std::trunc(x) && std::fabs(x) < 9007199254740992.0 && x != 0) {
    // Places and colours are whole numbers, which %.17g writes as such: no need for the
    // digits' long way.
    texte_ += std::to_string(static_cast<long long>(x));
  } else {
    texte_ += Dix7Chiffres(x);
  }
  return *this;
}

Json& Json::ValeurSimple(float x) {
  Separe();
  texte_ += ascii::PlusCourt(x);
  return *this;
}

Json& Json::Nul() {
  Separe();
  texte_ += "null";
  return *this;
}

}  // namespace tabrelle
