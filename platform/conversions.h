// Text and number conversions of the runtime, independent of the system's locale.
// Text positions are 1-based, as the calculator's procedures count them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabrelle {

using Texte = std::u16string;
using VueTexte = std::u16string_view;

// Leading blanks, an optional sign, digits, "." and digits, an optional "E" with sign and
// digits ("e" too); reading stops at the first other character; 0 when no digit is read.
// Magnitudes past the double range give ±infinity, those below it 0.
double NumberFromText(VueTexte texte);

// A leading blank when x >= 0, "-" otherwise; at most 15 significant digits, no trailing
// zeros, "." as decimal point, E-notation ("E", a sign, two or more digits) for very large and
// very small values. Whole numbers below 1e15 come out as plain digits.
// NaN is written " NaN" and reads back as 0; infinity is written " 1E+309" / "-1E+309",
// which reads back as infinity.
Texte TextFromNumber(double x);

// As TextFromNumber, without the blank, with the decimal separator of the global C++ locale,
// or with `separateur`.
Texte LocaleTextFromNumber(double x);
Texte LocaleTextFromNumber(double x, char16_t separateur);
// The decimal separator of the global C++ locale ('.' when it is not ASCII).
char16_t SeparateurDecimalSysteme();

// Nearest 32-bit integer, ties to even. Values past the 32-bit range give its bounds, NaN 0.
std::int32_t RoundToLong(double x);

// The character of code n in the Windows-1252 code page; U+FFFD outside 0..255.
char16_t CharFromCode(int n);

// "0" to "9" by character code.
inline bool EstChiffre(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// 1-based text operations.
Texte Mid(VueTexte texte, std::size_t debut, std::size_t longueur = Texte::npos);
Texte Left(VueTexte texte, std::size_t n);
Texte Right(VueTexte texte, std::size_t n);
// Position of the first occurrence of `cherche` at or after `debut`, 0 when absent or when
// `debut` lies past the end. A start below 1 counts as 1, in Mid too.
std::size_t InStr(VueTexte texte, VueTexte cherche, std::size_t debut = 1);
Texte Trim(VueTexte texte);
Texte LTrim(VueTexte texte);

// UTF-8 at the edges of the program.
std::string VersUtf8(VueTexte texte);
// Invalid UTF-8 gives false and leaves `sortie` unspecified.
bool DepuisUtf8(std::string_view utf8, Texte& sortie);
Texte DepuisUtf8(std::string_view utf8);  // invalid bytes become U+FFFD

// The one decoder of UTF-8: the character at `i`, its length, or 0 when the bytes there are
// not one well-formed (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c);
// The code point at the start of a UTF-16 text, a surrogate pair as one; a lone surrogate as
// itself. `texte` must not be empty.
char32_t PointDeCode(std::u16string_view texte);
// A code point onto a UTF-16 text, past U+FFFF as a surrogate pair.
void AjouteUtf16(Texte& t, char32_t c);

}  // namespace tabrelle
