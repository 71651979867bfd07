#include "platform/nombres_ascii.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <version>

namespace tabrelle::ascii {

namespace portable {

namespace {

// The C library writes and reads the decimal point of the C locale in force.
char PointC() {
  const char* point = std::localeconv()->decimal_point;
  return point != nullptr && point[0] != '\0' && point[1] == '\0' ? point[0] : '.';
}

std::string VersPoint(std::string s) {
  const char point = PointC();
  if (point != '.')
    for (char& c : s)
      if (c == point) c = '.';
  return s;
}

struct Chiffres {
  std::string chiffres;  // without a point
  int exposant = 0;      // of the first digit
};

// x's digits as "%.*e" gives them with `decimales` digits after the point.
Chiffres Decompose(const std::string& e) {
  Chiffres c;
  std::size_t i = 0;
  for (; i < e.size() && e[i] != 'e'; ++i)
    if (e[i] >= '0' && e[i] <= '9') c.chiffres.push_back(e[i]);
  if (i < e.size()) c.exposant = std::atoi(e.c_str() + i + 1);
  return c;
}

std::string Exposant(int e) {
  std::string s(1, e < 0 ? '-' : '+');
  std::string n = std::to_string(e < 0 ? -e : e);
  if (n.size() < 2) n.insert(0, 1, '0');
  return s + n;
}

}  // namespace

std::string Scientifique(double x, int decimales) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*e", decimales, x);
  return VersPoint(tampon);
}

std::string PlusCourt(float x) {
  if (x == 0) return std::signbit(x) ? "-0" : "0";
  const bool negatif = std::signbit(x);
  const float a = std::fabs(x);
  // The fewest significant digits that read back to the same float; with as many digits,
  // printf's correctly rounded ones are the nearest.
  std::string e;
  for (int p = 0; p <= 8; ++p) {
    e = Scientifique(a, p);
    if (std::strtof(e.c_str(), nullptr) == a) break;
  }
  Chiffres c = Decompose(e);
  while (c.chiffres.size() > 1 && c.chiffres.back() == '0')
    c.chiffres.pop_back();
  const int n = static_cast<int>(c.chiffres.size());

  std::string scientifique(1, c.chiffres[0]);
  if (n > 1) scientifique += '.' + c.chiffres.substr(1);
  scientifique += 'e' + Exposant(c.exposant);

  std::string fixe;
  if (c.exposant < 0) {
    fixe = "0." + std::string(static_cast<std::size_t>(-c.exposant - 1), '0') + c.chiffres;
  } else if (n <= c.exposant + 1) {
    // A whole number in fixed form: as long as the padded digits, the exact ones are nearer.
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.0f", static_cast<double>(a));
    fixe = tampon;
  } else {
    fixe = c.chiffres.substr(0, static_cast<std::size_t>(c.exposant + 1)) + '.' +
           c.chiffres.substr(static_cast<std::size_t>(c.exposant + 1));
  }
  const std::string& court = fixe.size() <= scientifique.size() ? fixe : scientifique;
  return negatif ? '-' + court : court;
}

bool LitDouble(std::string_view texte, double& valeur) {
  std::string s(texte);
  const char point = PointC();
  if (point != '.')
    for (char& c : s)
      if (c == '.') c = point;
  bool nonNul = false;
  for (char c : s) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') nonNul = true;
  }
  errno = 0;
  const double v = std::strtod(s.c_str(), nullptr);
  // strtod gives ERANGE for a subnormal result too, which from_chars keeps.
  if (std::isinf(v) || (v == 0 && nonNul)) return false;
  valeur = v;
  return true;
}

}  // namespace portable

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string Scientifique(double x, int decimales) {
  char tampon[64];
  auto [fin, ec] =
      std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, decimales);
  return ec == std::errc() ? std::string(tampon, fin) : std::string();
}

std::string PlusCourt(float x) {
  char tampon[32];
  auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, x);
  return ec == std::errc() ? std::string(tampon, fin) : std::string();
}

bool LitDouble(std::string_view texte, double& valeur) {
  double v = 0;
  auto [fin, ec] =
      std::from_chars(texte.data(), texte.data() + texte.size(), v, std::chars_format::general);
  (void)fin;
  if (ec != std::errc()) return false;
  valeur = v;
  return true;
}

#else

std::string Scientifique(double x, int decimales) {
  return portable::Scientifique(x, decimales);
}
std::string PlusCourt(float x) {
  return portable::PlusCourt(x);
}
bool LitDouble(std::string_view texte, double& valeur) {
  return portable::LitDouble(texte, valeur);
}

#endif

}  // namespace tabrelle::ascii
