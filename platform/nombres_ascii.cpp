#include "platform/nombres_ascii.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

constexpr std::uint64_t Puissance10(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i)
    p *= 10;
  return p;
}

// The exact m·2^e / 10^t, rounded half to even, when it can be computed in 128 bits; nullopt
// otherwise.
std::optional<std::uint64_t> Arrondi(std::uint64_t m, int e, int t) {
  using u128 = unsigned __int128;
  u128 num, den, q, r;
  if (t >= 0) {
    if (t > 19 || e > 127 - 54 || e < -63) return std::nullopt;
    num = e >= 0 ? static_cast<u128>(m) << e : static_cast<u128>(m);
    den = static_cast<u128>(Puissance10(t)) << (e >= 0 ? 0 : -e);
    q = num / den;
    r = num % den;
  } else {
    // m·10^-t / 2^-e: a shift, which costs far less than a 128-bit division in WebAssembly.
    if (-t > 22 || e > 0 || -e > 126) return std::nullopt;
    num = static_cast<u128>(m) * Puissance10(std::min(-t, 19));
    if (-t > 19) num *= Puissance10(-t - 19);
    den = static_cast<u128>(1) << -e;
    q = num >> -e;
    r = num & (den - 1);
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;  // r < den < 2^127
  if (q >> 64) return std::nullopt;
  return static_cast<std::uint64_t>(q);
}

// The digits of a positive finite x with `decimales` + 1 significant digits in integer
// arithmetic, for the usual magnitudes; nullopt where the C library is needed.
std::optional<std::string> ScientifiqueRapide(double x, int decimales) {
  if (!(x > 0) || !std::isfinite(x) || decimales < 0 || decimales > 17) return std::nullopt;
  int e2 = 0;
  const double f = std::frexp(x, &e2);  // x = f·2^e2, 0.5 <= f < 1
  const auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
  const int e = e2 - 53;
  const std::uint64_t bas = Puissance10(decimales), haut = bas * 10;
  int k = static_cast<int>(std::floor(std::log10(x)));  // an estimate, checked below
  for (int essai = 0; essai < 3; ++essai) {
    const auto n = Arrondi(m, e, k - decimales);
    if (!n) return std::nullopt;
    if (*n < bas) {
      --k;
      continue;
    }
    if (*n > haut) {
      ++k;
      continue;
    }
    // Exactly 10^(decimales+1): the rounding carried into a new digit (or k was one low,
    // which writes the same).
    const std::uint64_t chiffres = *n == haut ? bas : *n;
    const int exposant = *n == haut ? k + 1 : k;
    std::string s = std::to_string(chiffres);
    std::string sortie(1, s[0]);
    if (decimales > 0) sortie += '.' + s.substr(1);
    sortie += 'e';
    sortie += Exposant(exposant);
    return sortie;
  }
  return std::nullopt;
}

// Clinger's fast path: at most 15 significant digits and a power of ten of at most 22 are
// both exact doubles, so one multiplication or division rounds correctly.
std::optional<double> LitRapide(std::string_view texte) {
  std::uint64_t w = 0;
  int chiffres = 0, puissance = 0;
  std::size_t i = 0;
  bool point = false;
  for (; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (w == 0 && c == '0') {
        if (point) --puissance;
        continue;
      }
      if (++chiffres > 15) return std::nullopt;
      w = w * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) --puissance;
    } else {
      break;
    }
  }
  if (i < texte.size()) {
    if (texte[i] != 'e' && texte[i] != 'E') return std::nullopt;
    ++i;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
    if (i == texte.size()) return std::nullopt;
    int e = 0;
    for (; i < texte.size(); ++i) {
      if (texte[i] < '0' || texte[i] > '9' || e > 10000) return std::nullopt;
      e = e * 10 + (texte[i] - '0');
    }
    puissance += negatif ? -e : e;
  }
  if (w == 0) return 0.0;
  if (puissance < -22 || puissance > 22) return std::nullopt;
  static constexpr double p10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double d = static_cast<double>(w);
  return puissance >= 0 ? d * p10[puissance] : d / p10[-puissance];
}

}  // namespace

std::string Scientifique(double x, int decimales) {
  if (auto rapide = ScientifiqueRapide(x, decimales)) return *rapide;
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
  if (const auto v = LitRapide(texte)) {
    valeur = *v;
    return true;
  }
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
