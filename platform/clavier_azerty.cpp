/*
 * Turns typed characters, keypad characters and named keys into virtual-key codes by scanning
 * constant tables from the top; letters are computed instead. The functions keep no state and can
 * be called in any order. A miss gives nullopt, except in CodeToucheNommee, which falls back on
 * CodeAutreTouche.
 */
#include "platform/clavier_azerty.h"

#include <array>

namespace tabrelle {

namespace {

struct Caractere {
  char16_t c;
  int KeyCode;
  bool Shift;  // whether the French layout needs Shift to type it
};

// The main block's characters as the French AZERTY keyboard types them. Typing a character
// on any layout thus does what that character does on the French keyboard.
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

struct ToucheDuPave {
  char16_t c;
  int KeyCode;
};

// The same character has another code here than in Caracteres: '0' is 96 here, 48 with Shift
// there. The caller must know which block the key belongs to.
constexpr auto PaveNumerique = std::to_array<ToucheDuPave>({
    {u'0', 96},
    {u'1', 97},
    {u'2', 98},
    {u'3', 99},
    {u'4', 100},
    {u'5', 101},
    {u'6', 102},
    {u'7', 103},
    {u'8', 104},
    {u'9', 105},
    {u'*', 106},
    {u'+', 107},
    {u'-', 109},
    // The decimal key is the decimal comma, whichever character the layout gives it.
    {u'.', 110},
    {u',', 110},
    {u'/', 111},
});

using enum ToucheNommee;

// An enumerator of ToucheNommee added without a row here still compiles, and CodeToucheNommee then
// gives it CodeAutreTouche.
constexpr auto Nommees = std::to_array<DefinitionToucheNommee>({
    {Retour, 8, "Backspace"},
    {Tabulation, 9, "Tab"},
    {Entree, 13, "Enter"},
    {Shift, 16, "Shift"},
    {Ctrl, 17, "Control"},
    {Alt, 18, "Alt"},
    {Echap, 27, "Escape"},
    {Espace, 32, " "},
    {PageHaut, 33, "PageUp"},
    {PageBas, 34, "PageDown"},
    {Gauche, 37, "ArrowLeft"},
    {Haut, 38, "ArrowUp"},
    {Droite, 39, "ArrowRight"},
    {Bas, 40, "ArrowDown"},
    {Suppr, 46, "Delete"},
    {F1, 112, "F1"},
    {F2, 113, "F2"},
    {F3, 114, "F3"},
});

}  // namespace

std::optional<CodeTouche> TraduitCaractere(char16_t c, int tenus) {
  // Both cases land on the same key: 'c' and 'C' each give 2 + 65 = 67.
  if (c >= u'a' && c <= u'z') return CodeTouche{c - u'a' + 65, tenus};
  if (c >= u'A' && c <= u'Z') return CodeTouche{c - u'A' + 65, tenus};
  // The held Shift bit is cleared before the row's own is set: '1' gives 49 with Shift, '&' gives
  // 49 without, and the other bits of tenus pass through.
  for (const Caractere& l : Caracteres)
    if (l.c == c) return CodeTouche{l.KeyCode, (tenus & ~BitShift) | (l.Shift ? BitShift : 0)};
  return std::nullopt;
}

std::optional<int> CodePaveNumerique(char16_t c) {
  for (const ToucheDuPave& l : PaveNumerique)
    if (l.c == c) return l.KeyCode;
  return std::nullopt;
}

std::span<const DefinitionToucheNommee> TouchesNommees() {
  // The span views a table of static storage, so it stays valid for the whole run.
  return Nommees;
}

int CodeToucheNommee(ToucheNommee touche) {
  for (const DefinitionToucheNommee& l : Nommees)
    if (l.Touche == touche) return l.KeyCode;
  return CodeAutreTouche;
}

std::optional<ToucheNommee> ToucheNommeeDuNom(std::string_view nom) {
  // The comparison is exact, case included: "enter" finds nothing, and the space bar is " ".
  for (const DefinitionToucheNommee& l : Nommees)
    if (l.Nom == nom) return l.Touche;
  return std::nullopt;
}

}  // namespace tabrelle
