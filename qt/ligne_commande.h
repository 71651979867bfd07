// What `tabrelle --help` and `tabrelle --version` print: answered before Qt starts, so that
// they work without a display (over ssh, for help2man).
#pragma once

#include <cstdio>
#include <optional>

namespace tabrelle::fenetreqt {

// The status to exit with once the option is answered on `sortie`; nothing when the window
// is to open.
std::optional<int> RepondAvantQt(int argc, const char* const* argv, std::FILE* sortie);

}  // namespace tabrelle::fenetreqt
