// The browser's key events to the keyboard table's codes, through the French keyboard's
// tables that the window uses too.
#pragma once

#include <string_view>

#include "platform/toolkit.h"

namespace tabrelle::web {

// `cle` and `code` are KeyboardEvent.key and KeyboardEvent.code (UTF-8); `bits` the modifiers
// held. Printable keys by the character they type; the numeric keypad by its key.
CodeTouche TraduitWeb(std::string_view cle, std::string_view code, int bits);

}  // namespace tabrelle::web
