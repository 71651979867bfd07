#include "platform/json.h"

#include <cmath>
#include <cstdint>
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

// A number of a few binary places, as the drawing's positions are (205.078125 twips): its
// exact decimal writing, which is what %.17g writes of it when it has at most 17 significant
// digits. False, nothing written, when it is not such a number.
bool EcritExact(double x, std::string& s) {
  constexpr int Places = 19;  // 5^19 times a remainder below 2^19 stays below 10^19
  const double a = std::fabs(x);
  if (!(a >= 1e-4 && a < 1e15)) return false;
  const double m = std::ldexp(a, Places);
  if (m != std::trunc(m) || m >= 18446744073709551616.0) return false;
  std::uint64_t n = static_cast<std::uint64_t>(m);
  int k = Places;
  while (k > 0 && (n & 1) == 0) {
    n >>= 1;
    --k;
  }
  std::uint64_t cinq = 1;
  for (int i = 0; i < k; ++i)
    cinq *= 5;
  const std::uint64_t entier = n >> k;
  const std::string decimales = std::to_string((n & ((std::uint64_t{1} << k) - 1)) * cinq);
  const std::string chiffres = entier != 0 ? std::to_string(entier) : std::string();
  if (chiffres.size() + (entier != 0 ? static_cast<std::size_t>(k) : decimales.size()) > 17)
    return false;
  if (x < 0) s += '-';
  s += entier != 0 ? chiffres : "0";
  if (k > 0) {
    s += '.';
    s.append(static_cast<std::size_t>(k) - decimales.size(), '0');
    s += decimales;
  }
  return true;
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
  } else if (!EcritExact(x, texte_)) {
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
