#include "platform/qt/touches_qt.h"

#include <QKeyEvent>
#include <array>

#include "ui/keyboard.h"

namespace tabrelle::clavierqt {

namespace {

using clavier::BitAlt;
using clavier::BitCtrl;
using clavier::BitShift;

struct Caractere {
  char16_t c;
  int KeyCode;
  bool Shift;  // whether the French layout needs Shift to type it
};

// The main block's characters as the French AZERTY keyboard types them. Typing a character
// on any layout thus does what that character does on the French keyboard. Characters whose
// French key the table ignores ("!", "$", "ù", "²"...) are left out: they get a code that no
// row of the table names.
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

// Keys that the table names by the key itself, whatever the layout.
struct Cle {
  int cle;
  int KeyCode;
};

constexpr auto Cles = std::to_array<Cle>({
    {Qt::Key_Backspace, 8},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Escape, 27},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_F1, 112},
    {Qt::Key_F2, 113},
    {Qt::Key_Tab, 9},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Space, 32},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Delete, 46},
});

// Any other key: a code no row of the table names. Its release still closes the help panel.
constexpr int AutreTouche = 255;

constexpr auto PaveNumerique = std::to_array<Cle>({
    {Qt::Key_0, 96},
    {Qt::Key_1, 97},
    {Qt::Key_2, 98},
    {Qt::Key_3, 99},
    {Qt::Key_4, 100},
    {Qt::Key_5, 101},
    {Qt::Key_6, 102},
    {Qt::Key_7, 103},
    {Qt::Key_8, 104},
    {Qt::Key_9, 105},
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    // The decimal key is the decimal comma, whichever character the layout gives it.
    {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},
    {Qt::Key_Slash, 111},
    {Qt::Key_Enter, 13},
});

template <std::size_t N>
std::optional<int> Cherche(const std::array<Cle, N>& table, int cle) {
  for (const Cle& l : table)
    if (l.cle == cle) return l.KeyCode;
  return std::nullopt;
}

int Modificateurs(Qt::KeyboardModifiers m) {
  int bits = 0;
  if (m.testFlag(Qt::ShiftModifier)) bits |= BitShift;
  if (m.testFlag(Qt::ControlModifier)) bits |= BitCtrl;
  if (m.testFlag(Qt::AltModifier)) bits |= BitAlt;
  return bits;
}

// The character the key typed: the event's text when it is one printable character, else the
// key itself, which Qt names by its character (with Ctrl held the text is a control code).
std::optional<char16_t> CaractereTape(const QKeyEvent& e) {
  const QString texte = e.text();
  if (texte.size() == 1 && texte[0].unicode() >= 0x20 && texte[0].unicode() != 0x7F)
    return texte[0].unicode();
  if (e.key() >= 0x20 && e.key() <= 0xFF) return static_cast<char16_t>(e.key());
  return std::nullopt;
}

}  // namespace

std::optional<CodeTouche> Traduit(const QKeyEvent& evenement) {
  const int cle = evenement.key();
  const int bits = Modificateurs(evenement.modifiers());

  if (evenement.modifiers().testFlag(Qt::KeypadModifier)) {
    const auto code = Cherche(PaveNumerique, cle);
    return CodeTouche{code.value_or(AutreTouche), bits};
  }
  if (const auto code = Cherche(Cles, cle)) return CodeTouche{*code, bits};
  // Letters by the key: with Ctrl the text is a control code, and Shift is as held.
  if (cle >= Qt::Key_A && cle <= Qt::Key_Z) return CodeTouche{cle - Qt::Key_A + 65, bits};

  const auto c = CaractereTape(evenement);
  if (!c) return CodeTouche{AutreTouche, bits};
  for (const Caractere& l : Caracteres) {
    // Shift is what the French keyboard needs for the character, not what was held.
    if (l.c == *c) return CodeTouche{l.KeyCode, (bits & ~BitShift) | (l.Shift ? BitShift : 0)};
  }
  return CodeTouche{AutreTouche, bits};
}

}  // namespace tabrelle::clavierqt
