// TEMPORARY: the browser's keys to the keyboard table's codes, until the desktop's Qt-free
// translation lands; it follows platform/qt/touches_qt.cpp row for row.
#pragma once

#include <string_view>

namespace tabrelle::web {

struct CodeWeb {
  int KeyCode = 0;
  int Shift = 0;
};

// `cle` and `code` are KeyboardEvent.key and KeyboardEvent.code; `bits` the modifiers held.
CodeWeb TraduitWeb(std::u16string_view cle, std::string_view code, int bits);

}  // namespace tabrelle::web
