// Floating-point numbers to and from ASCII, independent of the locale. The standard
// <charconv> does the work where the library has it for floating point; the portable versions
// (through the C library) stand in where it does not, as in the browser build, and are
// compiled everywhere so that they are tested against the standard ones.
#pragma once

#include <string>
#include <string_view>

namespace tabrelle::ascii {

// "d.ddde±XX" with `decimales` digits after the point, correctly rounded: as
// std::to_chars(..., chars_format::scientific, decimales).
std::string Scientifique(double x, int decimales);

// The shortest text that reads back to x, fixed or scientific, whichever is shorter (fixed on a
// tie): as std::to_chars(..., x) without a format.
std::string PlusCourt(float x);

// Reads a whole plain decimal number ("123", "1.5", "2e-7"; no sign, no blanks), correctly
// rounded. Returns false when the magnitude is past the double range or below it (rounds to
// 0), as std::from_chars reports result_out_of_range; `valeur` is then left alone.
bool LitDouble(std::string_view texte, double& valeur);

namespace portable {
std::string Scientifique(double x, int decimales);
std::string PlusCourt(float x);
bool LitDouble(std::string_view texte, double& valeur);
}  // namespace portable

}  // namespace tabrelle::ascii
