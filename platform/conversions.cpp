/*
 * Converts between numbers and text, cuts and searches UTF-16 text, and moves it to and from
 * UTF-8. Numbers are written by QuinzeChiffres, which extracts digits and exponent, then Ecrit,
 * which lays them out, then the public functions, which add sign, blank and separator. The UTF-8
 * functions share DecodeUtf8, PointDeCode and AjouteUtf16 for single characters. The state
 * involved is a per-thread store of recent writings in TextFromNumber and the global locale, read
 * for the decimal separator.
 */
#include "platform/conversions.h"

#include "platform/ecritures_gardees.h"
#include "platform/nombres_ascii.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <system_error>

namespace tabrelle {

namespace {

// Exponents past this bound are far outside every double; capping keeps the sum from
// overflowing however many exponent digits are typed.
constexpr long long BorneExposant = 1'000'000'000;

// The 15 significant digits of a finite x != 0 and the power of ten of the first one.
struct Decimale {
  std::string chiffres;  // 1 to 15 digits, no trailing zeros
  int exposant = 0;
};

Decimale QuinzeChiffres(double a) {
  // d.dddddddddddddde±XX, correctly rounded and independent of the locale.
  const std::string e = ascii::Scientifique(std::fabs(a), 14);
  Decimale d;
  const char* p = e.data();
  const char* fin = p + e.size();
  // The point is skipped and the digits kept: 1234.5 arrives as 1.23450000000000e+03 and ends as
  // "12345" with exponent 3.
  for (; p < fin && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.chiffres.push_back(*p);
  if (p < fin) {
    ++p;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // read.
    std::from_chars(*p == '+' ? p + 1 : p, fin, d.exposant);
  }
  // One digit always stays, since Ecrit reads c[0] without a check.
  while (d.chiffres.size() > 1 && d.chiffres.back() == '0')
    d.chiffres.pop_back();
  return d;
}

// Widens byte by byte, which is right for ASCII only.
Texte DepuisAscii(const std::string& s) {
  return Texte(s.begin(), s.end());
}

// Positional form for exponents -4..14, E-notation beyond, as the classic Str does.
std::string Ecrit(double x, char separateur) {
  // Zero has no first significant digit. -0 compares equal to 0 and is written "0" too.
  if (x == 0) return "0";
  Decimale d = QuinzeChiffres(x);
  const std::string& c = d.chiffres;
  const int n = static_cast<int>(c.size());
  std::string s;
  if (d.exposant < -4 || d.exposant >= 15) {
    s.push_back(c[0]);
    if (n > 1) {
      s.push_back(separateur);
      s.append(c, 1);
    }
    s.push_back('E');
    s.push_back(d.exposant < 0 ? '-' : '+');
    std::string e = std::to_string(std::abs(d.exposant));
    // The exponent has at least two digits: 1e-5 is written 1E-05.
    if (e.size() < 2) e.insert(0, 1, '0');
    s += e;
  } else if (d.exposant < 0) {
    s = "0";
    s.push_back(separateur);
    // For 0.05 the exponent is -2, so one zero goes between the separator and the digit 5.
    s.append(static_cast<std::size_t>(-d.exposant - 1), '0');
    s += c;
  } else {
    const int entiers = d.exposant + 1;
    // 1200 has the digits "12" and four whole places, so two zeros are added; 12.5 has "125" and
    // two whole places, so the separator falls after "12".
    if (n <= entiers) {
      s = c;
      s.append(static_cast<std::size_t>(entiers - n), '0');
    } else {
      s.assign(c, 0, static_cast<std::size_t>(entiers));
      s.push_back(separateur);
      s.append(c, static_cast<std::size_t>(entiers));
    }
  }
  return s;
}

}  // namespace

double NumberFromText(VueTexte texte) {
  std::size_t i = 0;
  const std::size_t n = texte.size();
  while (i < n && texte[i] == u' ')
    ++i;
  bool negatif = false;
  if (i < n && (texte[i] == u'+' || texte[i] == u'-')) {
    negatif = texte[i] == u'-';
    ++i;
  }
  // The number is copied as ASCII to be read; its order of magnitude is tracked on the
  // way so that an out-of-range result can be told apart as overflow or underflow.
  std::string ascii;
  ascii.reserve(n - i + 1);
  bool chiffreLu = false, nonNul = false;
  long long ordre = 0;  // power of ten just above the first non-zero digit
  for (; i < n && EstChiffre(texte[i]); ++i) {
    chiffreLu = true;
    if (texte[i] != u'0') nonNul = true;
    // ordre ends at 3 for "123" and at -2 for "0.005", where each zero after the point lowers it
    // until the first non-zero digit.
    if (nonNul) ++ordre;
    ascii.push_back(static_cast<char>(texte[i]));
  }
  if (i < n && texte[i] == u'.') {
    ascii.push_back('.');
    for (++i; i < n && EstChiffre(texte[i]); ++i) {
      chiffreLu = true;
      if (!nonNul) {
        if (texte[i] != u'0')
          nonNul = true;
        else
          --ordre;
      }
      ascii.push_back(static_cast<char>(texte[i]));
    }
  }
  if (!chiffreLu) return 0;
  // Returning here leaves the sign and the exponent unread: "-0" gives plain 0 and "0E999" stays
  // 0.
  if (!nonNul) return 0;
  if (i < n && (texte[i] == u'E' || texte[i] == u'e')) {
    std::size_t j = i + 1;
    bool exposantNegatif = false;
    if (j < n && (texte[j] == u'+' || texte[j] == u'-')) {
      exposantNegatif = texte[j] == u'-';
      ++j;
    }
    // An exponent mark with no digit after it is ignored: "2E+" reads as 2.
    if (j < n && EstChiffre(texte[j])) {
      long long e = 0;
      // Further digits are consumed but no longer counted once e reaches the bound, so e stays
      // below 10^10 and fits a long long.
      for (; j < n && EstChiffre(texte[j]); ++j)
        if (e < BorneExposant) e = e * 10 + (texte[j] - u'0');
      if (exposantNegatif) e = -e;
      ordre += e;
      ascii += 'e';
      ascii += std::to_string(e);
    }
  }
  // When LitDouble returns false, ordre picks the result: "1E400" has order 401 and gives
  // infinity, "1E-400" has order -399 and gives 0.
  double valeur = 0;
  if (!tabrelle::ascii::LitDouble(ascii, valeur))
    valeur = ordre > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negatif ? -valeur : valeur;
}

Texte TextFromNumber(double x) {
  // Infinity is written as a number just past the double range so that it reads back as
  // infinity.
  if (std::isnan(x)) return u" NaN";
  if (std::isinf(x)) return x > 0 ? u" 1E+309" : u"-1E+309";
  // Each thread has its own store, so no lock is needed. The writer passed below must depend on v
  // alone, or a kept text could be out of date.
  thread_local EcrituresGardees<Texte, 8> gardees;
  return gardees.Ecrite(x,
                        [](double v) { return DepuisAscii((v < 0 ? "-" : " ") + Ecrit(v, '.')); });
}

char16_t SeparateurDecimalSysteme() {
  const char c = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
  // The cast to unsigned char keeps a byte above 0x7F from passing as a negative number below
  // 0x80.
  return static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'.';
}

Texte LocaleTextFromNumber(double x) {
  return LocaleTextFromNumber(x, SeparateurDecimalSysteme());
}

Texte LocaleTextFromNumber(double x, char16_t separateur) {
  if (std::isnan(x)) return u"NaN";
  if (std::isinf(x)) return x > 0 ? u"1E+309" : u"-1E+309";
  // Ecrit takes a char separator, too narrow for any char16_t, so the text is written with '.' and
  // the point replaced afterwards; no other '.' can occur in it.
  std::string s = Ecrit(x, '.');
  Texte t = DepuisAscii((x < 0 ? "-" : "") + s);
  for (auto& c : t)
    if (c == u'.') c = separateur;
  return t;
}

std::int32_t RoundToLong(double x) {
  if (std::isnan(x)) return 0;
  constexpr double haut = std::numeric_limits<std::int32_t>::max();
  constexpr double bas = std::numeric_limits<std::int32_t>::min();
  // The bounds are handled before the final cast, because converting a double outside the 32-bit
  // range is undefined.
  if (x >= haut) return std::numeric_limits<std::int32_t>::max();
  if (x <= bas) return std::numeric_limits<std::int32_t>::min();
  // Rounding starts from the floor: 2.5 stays at the even 2, 3.5 goes from 3 to 4, and -2.5 goes
  // from -3 to -2.
  double r = std::floor(x);
  const double reste = x - r;  // exact for |x| < 2^31
  if (reste > 0.5 || (reste == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return static_cast<std::int32_t>(r);
}

char16_t CharFromCode(int n) {
  // 0x80..0x9F of Windows-1252; the five unassigned codes map to the C1 controls, as
  // Windows converts them.
  static constexpr std::array<char16_t, 32> haut = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (n < 0 || n > 255) return 0xFFFD;
  if (n >= 0x80 && n <= 0x9F) return haut[static_cast<std::size_t>(n - 0x80)];
  // The remaining codes equal their Unicode code points: 0xE9 is é in both.
  return static_cast<char16_t>(n);
}

Texte Mid(VueTexte texte, std::size_t debut, std::size_t longueur) {
  // A start of 0 would wrap around in debut - 1, the type being unsigned.
  if (debut < 1) debut = 1;
  // substr throws when its start lies past the end; a length that runs too far is merely cut
  // short.
  if (debut > texte.size()) return {};
  return Texte(texte.substr(debut - 1, longueur));
}

Texte Left(VueTexte texte, std::size_t n) {
  return Texte(texte.substr(0, n));
}

Texte Right(VueTexte texte, std::size_t n) {
  // Keeps the subtraction below from wrapping when n exceeds the size.
  if (n >= texte.size()) return Texte(texte);
  return Texte(texte.substr(texte.size() - n));
}

std::size_t InStr(VueTexte texte, VueTexte cherche, std::size_t debut) {
  if (debut < 1) debut = 1;
  if (debut > texte.size()) return 0;
  // An empty cherche is found at debut itself, so the result is then debut.
  const std::size_t p = texte.find(cherche, debut - 1);
  return p == VueTexte::npos ? 0 : p + 1;
}

Texte LTrim(VueTexte texte) {
  // Only the space character counts as blank; tabs and no-break spaces stay.
  const std::size_t p = texte.find_first_not_of(u' ');
  return p == VueTexte::npos ? Texte() : Texte(texte.substr(p));
}

Texte Trim(VueTexte texte) {
  const std::size_t p = texte.find_first_not_of(u' ');
  if (p == VueTexte::npos) return {};
  // A non-blank was found above, so q exists and is at least p.
  const std::size_t q = texte.find_last_not_of(u' ');
  return Texte(texte.substr(p, q - p + 1));
}

std::string VersUtf8(VueTexte texte) {
  std::string s;
  s.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    char32_t c = PointDeCode(texte.substr(i));
    // A value past 0xFFFF came from two units, so the low surrogate is skipped here.
    if (c > 0xFFFF)
      ++i;
    else if (c >= 0xD800 && c <= 0xDFFF)
      c = 0xFFFD;  // a lone surrogate
    // Six bits go into each trailing byte: é (0xE9) becomes C3 A9 and € (0x20AC) becomes E2 82 AC.
    if (c < 0x80) {
      s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (c >> 6)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      s.push_back(static_cast<char>(0xE0 | (c >> 12)));
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      s.push_back(static_cast<char>(0xF0 | (c >> 18)));
      s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return s;
}

// i must be less than s.size(). On a result of 0, c may hold a partial value and must not be used.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = octet(i);
  if (b0 < 0x80) {
    c = b0;
    return 1;
  }
  std::size_t n;
  char32_t min;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, c = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, c = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char b = octet(i + k);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // min catches the overlong forms the lead byte lets through: E0 80 80 decodes to 0, below 0x800.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

void AjouteUtf16(Texte& t, char32_t c) {
  if (c < 0x10000) {
    t.push_back(static_cast<char16_t>(c));
  } else {
    // U+1F600 leaves 0xF600, whose high ten bits 0x3D give D83D and low ten bits 0x200 give DE00.
    c -= 0x10000;
    t.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    t.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

char32_t PointDeCode(std::u16string_view texte) {
  const char16_t a = texte.front();
  // The size test comes before texte[1], so a high surrogate at the very end is returned as
  // itself.
  if (a >= 0xD800 && a <= 0xDBFF && texte.size() > 1 && texte[1] >= 0xDC00 && texte[1] <= 0xDFFF)
    return 0x10000 + ((static_cast<char32_t>(a) - 0xD800) << 10) + (texte[1] - 0xDC00);
  return a;
}

bool DepuisUtf8(std::string_view utf8, Texte& sortie) {
  sortie.clear();
  // UTF-16 never needs more units than UTF-8 has bytes, so this one reservation suffices.
  sortie.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(utf8, i, c);
    if (n == 0) return false;
    AjouteUtf16(sortie, c);
    i += n;
  }
  return true;
}

Texte DepuisUtf8(std::string_view utf8) {
  Texte t;
  t.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const std::size_t n = DecodeUtf8(utf8, i, c);
    if (n == 0) {
      t.push_back(0xFFFD);
      // Only one byte is skipped, so decoding resumes at the next: C3 41 gives U+FFFD then "A",
      // and a cut-off E2 82 gives two U+FFFD.
      ++i;
    } else {
      AjouteUtf16(t, c);
      i += n;
    }
  }
  return t;
}

}  // namespace tabrelle
