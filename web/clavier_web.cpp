#include "web/clavier_web.h"

#include <array>

#include "ui/keyboard.h"

namespace tabrelle::web {

namespace {

using clavier::BitShift;

struct Caractere {
  char16_t c;
  int KeyCode;
  bool Shift;
};

constexpr auto Caracteres = std::to_array<Caractere>({
    {u'à', 48, false},  {u'&', 49, false}, {u'é', 50, false},  {u'"', 51, false},
    {u'\'', 52, false}, {u'(', 53, false}, {u'-', 54, false},  {u'è', 55, false},
    {u'_', 56, false},  {u'ç', 57, false}, {u'0', 48, true},   {u'1', 49, true},
    {u'2', 50, true},   {u'3', 51, true},  {u'4', 52, true},   {u'5', 53, true},
    {u'6', 54, true},   {u'7', 55, true},  {u'8', 56, true},   {u'9', 57, true},
    {u'=', 187, false}, {u'+', 187, true}, {u',', 188, false}, {u'?', 188, true},
    {u';', 190, false}, {u'.', 190, true}, {u':', 191, false}, {u'/', 191, true},
    {u')', 219, false}, {u'°', 219, true}, {u'*', 220, false}, {u'µ', 220, true},
});

struct Nommee {
  std::u16string_view cle;
  int KeyCode;
};

constexpr auto Nommees = std::to_array<Nommee>({
    {u"Backspace", 8},
    {u"Enter", 13},
    {u"Shift", 16},
    {u"Escape", 27},
    {u"PageUp", 33},
    {u"PageDown", 34},
    {u"F1", 112},
    {u"Tab", 9},
    {u"Control", 17},
    {u"Alt", 18},
    {u" ", 32},
    {u"ArrowLeft", 37},
    {u"ArrowUp", 38},
    {u"ArrowRight", 39},
    {u"ArrowDown", 40},
    {u"Delete", 46},
});

struct Pave {
  std::u16string_view cle;
  int KeyCode;
};

constexpr auto PaveNumerique = std::to_array<Pave>({
    {u"0", 96},
    {u"1", 97},
    {u"2", 98},
    {u"3", 99},
    {u"4", 100},
    {u"5", 101},
    {u"6", 102},
    {u"7", 103},
    {u"8", 104},
    {u"9", 105},
    {u"*", 106},
    {u"+", 107},
    {u"-", 109},
    {u".", 110},
    {u",", 110},
    {u"/", 111},
    {u"Enter", 13},
});

constexpr int AutreTouche = 255;

}  // namespace

CodeWeb TraduitWeb(std::u16string_view cle, std::string_view code, int bits) {
  if (code.starts_with("Numpad")) {
    for (const Pave& p : PaveNumerique)
      if (p.cle == cle) return {p.KeyCode, bits};
    return {AutreTouche, bits};
  }
  for (const Nommee& n : Nommees)
    if (n.cle == cle) return {n.KeyCode, bits};
  if (cle.size() != 1) return {AutreTouche, bits};
  const char16_t c = cle[0];
  if (c >= u'a' && c <= u'z') return {c - u'a' + 65, bits};
  if (c >= u'A' && c <= u'Z') return {c - u'A' + 65, bits};
  for (const Caractere& l : Caracteres)
    if (l.c == c) return {l.KeyCode, (bits & ~BitShift) | (l.Shift ? BitShift : 0)};
  return {AutreTouche, bits};
}

}  // namespace tabrelle::web
