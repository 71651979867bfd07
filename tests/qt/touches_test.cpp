// Qt key events to the codes of the keyboard table, as a French and as a US keyboard send
// them, and what the table then does with each.
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/qt/touches_qt.h"
#include "ui/keyboard.h"

namespace tabrelle::clavierqt {
namespace {

using clavier::Action;
using clavier::Effet;

// Short names for the modifiers a row puts into its event. They join with |, as Pave | Maj does
// for a keypad key held with Shift.
constexpr auto Aucun = Qt::NoModifier;
constexpr auto Maj = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;
// Qt gives a keypad digit the same key as one of the main row, so this flag is what tells them
// apart: Key_5 expects code 101 with it and 53 without it.
constexpr auto Pave = Qt::KeypadModifier;

// One key event and the two results expected of it. The rows fill it by position, so a field added
// or moved here shifts the meaning of every row below.
struct Cas {
  const char* nom;
  int cle;
  Qt::KeyboardModifiers mods;
  // Ends at its first zero character, where QString::fromUtf16 stops reading. Keys that write
  // nothing, such as Page Up or F1, have u"".
  const char16_t* texte;
  // KeyCode, then Shift as a sum of bits: 1 for Shift, 2 for Ctrl, 4 for Alt. Alt+M is {77, 4}.
  std::optional<CodeTouche> code;  // what the translation gives
  std::optional<Effet> effet;      // what the table does with it (decimal writing, no scroll)
};

// The effect of pressing the calculator's key `index`, such as T(21) for the digit 5 or T(18) for
// the opening parenthesis.
Effet T(int index) {
  return {Action::Touche, index};
}
const Effet Aide{Action::OuvrirAide};
// A key no row of the table names.
constexpr int Autre = 255;
// Empty, and equal only to another empty optional, so a row that expects it fails as soon as the
// table finds any effect.
const std::optional<Effet> SansEffet;

// Takes each row through both steps in turn: Traduit makes a code of the event, and Raccourci gets
// that code, not the expected one. A wrong translation can therefore fail the effect as well.
void Verifie(const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The event is built directly, with the modifiers exactly as the row gives them. The rows for
    // Shift and Ctrl released thus carry their own bit and expect 0 once it has been read through
    // QKeyEvent.
    const QKeyEvent e(QEvent::KeyRelease, c.cle, c.mods, QString::fromUtf16(c.texte));
    const auto code = Traduit(e);
    // ASSERT leaves the whole function, so a mismatch here also skips the rows that follow. It has
    // to come first because the lines below dereference both optionals.
    ASSERT_EQ(code.has_value(), c.code.has_value());
    if (!code) continue;
    EXPECT_EQ(code->KeyCode, c.code->KeyCode);
    EXPECT_EQ(code->Shift, c.code->Shift);
    // The empty braces stand for the state the effects are written for, decimal writing without
    // scroll; X has no effect there.
    EXPECT_EQ(clavier::Raccourci(code->KeyCode, code->Shift, {}), c.effet);
  }
}

// Each AZERTY key does what is printed on it.
TEST(Traduit, FrenchLayout) {
  // The code names the key and the Shift that give the character on this layout: "(" is {53, 0}
  // and "5" on the same key is {53, 1}. Keypad digits count from 96, so 5 gives 101 and 9 gives
  // 105, and both decimal signs give 110. Without Num Lock the keypad's 7 arrives as Home with the
  // keypad flag, and gives Autre.
  Verifie({
      {"5/( alone is the parenthesis", Qt::Key_ParenLeft, Aucun, u"(", {{53, 0}}, T(18)},
      {"5/( with Shift is the digit", Qt::Key_5, Maj, u"5", {{53, 1}}, T(21)},
      {"&/1 alone", Qt::Key_Ampersand, Aucun, u"&", {{49, 0}}, SansEffet},
      {"&/1 with Shift", Qt::Key_1, Maj, u"1", {{49, 1}}, T(25)},
      {"é/2 alone", Qt::Key_Eacute, Aucun, u"é", {{50, 0}}, SansEffet},
      {"à/0 with Shift", Qt::Key_0, Maj, u"0", {{48, 1}}, T(30)},
      {"ç/9 with Shift", Qt::Key_9, Maj, u"9", {{57, 1}}, T(17)},
      {"-/6 alone is the minus", Qt::Key_Minus, Aucun, u"-", {{54, 0}}, T(29)},
      {"-/6 with Shift", Qt::Key_6, Maj, u"6", {{54, 1}}, T(22)},
      {"= is ENT", Qt::Key_Equal, Aucun, u"=", {{187, 0}}, T(33)},
      {"Shift with = is plus", Qt::Key_Plus, Maj, u"+", {{187, 1}}, T(28)},
      {")", Qt::Key_ParenRight, Aucun, u")", {{219, 0}}, T(19)},
      {"° on the ) key", Qt::Key_degree, Maj, u"°", {{219, 1}}, SansEffet},
      {"*", Qt::Key_Asterisk, Aucun, u"*", {{220, 0}}, T(23)},
      {"comma", Qt::Key_Comma, Aucun, u",", {{188, 0}}, T(31)},
      {"? opens the help", Qt::Key_Question, Maj, u"?", {{188, 1}}, Aide},
      {";", Qt::Key_Semicolon, Aucun, u";", {{190, 0}}, SansEffet},
      {"full stop", Qt::Key_Period, Maj, u".", {{190, 1}}, T(31)},
      {":", Qt::Key_Colon, Aucun, u":", {{191, 0}}, SansEffet},
      {"/", Qt::Key_Slash, Maj, u"/", {{191, 1}}, T(24)},
      {"! does nothing", Qt::Key_Exclam, Aucun, u"!", {{Autre, 0}}, SansEffet},
      {"$ does nothing", Qt::Key_Dollar, Aucun, u"$", {{Autre, 0}}, SansEffet},
      {"A", Qt::Key_A, Aucun, u"a", {{65, 0}}, Effet{Action::Reponse}},
      {"M", Qt::Key_M, Aucun, u"m", {{77, 0}}, T(0)},
      {"Alt+M", Qt::Key_M, Alt, u"m", {{77, 4}}, T(1)},
      {"Ctrl+C, whose text is a control code",
       Qt::Key_C,
       Ctrl,
       u"\x03",
       {{67, 2}},
       Effet{Action::Copie}},
      {"Alt+C", Qt::Key_C, Alt, u"c", {{67, 4}}, T(12)},
      {"Shift+E keeps Shift", Qt::Key_E, Maj, u"E", {{69, 1}}, Effet{Action::Ecriture}},
      {"O", Qt::Key_O, Aucun, u"o", {{79, 0}}, T(4)},
      {"X in decimal writing", Qt::Key_X, Aucun, u"x", {{88, 0}}, SansEffet},
      {"keypad 5", Qt::Key_5, Pave, u"5", {{101, 0}}, T(21)},
      {"keypad 5 with Shift", Qt::Key_5, Pave | Maj, u"5", {{101, 1}}, SansEffet},
      {"keypad 0", Qt::Key_0, Pave, u"0", {{96, 0}}, T(30)},
      {"keypad 9", Qt::Key_9, Pave, u"9", {{105, 0}}, T(17)},
      {"keypad *", Qt::Key_Asterisk, Pave, u"*", {{106, 0}}, T(23)},
      {"keypad +", Qt::Key_Plus, Pave, u"+", {{107, 0}}, T(28)},
      {"keypad -", Qt::Key_Minus, Pave, u"-", {{109, 0}}, T(29)},
      {"keypad decimal as .", Qt::Key_Period, Pave, u".", {{110, 0}}, T(31)},
      {"keypad decimal as ,", Qt::Key_Comma, Pave, u",", {{110, 0}}, T(31)},
      {"keypad /", Qt::Key_Slash, Pave, u"/", {{111, 0}}, T(24)},
      {"keypad Enter", Qt::Key_Enter, Pave, u"\r", {{13, 0}}, T(33)},
      {"keypad 7 without Num Lock", Qt::Key_Home, Pave, u"", {{Autre, 0}}, SansEffet},
      {"Return", Qt::Key_Return, Aucun, u"\r", {{13, 0}}, T(33)},
      {"Shift+Return", Qt::Key_Return, Maj, u"\r", {{13, 1}}, SansEffet},
      {"Backspace", Qt::Key_Backspace, Aucun, u"\b", {{8, 0}}, T(3)},
      {"Page Up", Qt::Key_PageUp, Aucun, u"", {{33, 0}}, T(6)},
      {"Page Down", Qt::Key_PageDown, Aucun, u"", {{34, 0}}, T(5)},
      {"F1", Qt::Key_F1, Aucun, u"", {{112, 0}}, Aide},
      {"F2 has its code and no row", Qt::Key_F2, Aucun, u"", {{113, 0}}, SansEffet},
      {"F3 has its code and no row", Qt::Key_F3, Aucun, u"", {{114, 0}}, SansEffet},
      {"Escape", Qt::Key_Escape, Aucun, u"\x1b", {{27, 0}}, SansEffet},
      // Qt drops a modifier key's own bit from its release, as the table expects.
      {"Shift released", Qt::Key_Shift, Maj, u"", {{16, 0}}, SansEffet},
      {"Ctrl released", Qt::Key_Control, Ctrl, u"", {{17, 0}}, SansEffet},
      {"space", Qt::Key_Space, Aucun, u" ", {{32, 0}}, SansEffet},
  });
}

// On another layout the characters keep their meaning, wherever their keys lie.
TEST(Traduit, UsLayout) {
  // The expected codes are those of the French rows, so for a known character the Shift bit
  // follows the character and not the key held: "5" typed alone is still {53, 1}, and "(" typed
  // with Shift is {53, 0}. Ctrl and Alt are added to that, which makes Ctrl+5 1 + 2 = 3. Letters,
  // and characters that give Autre, keep the real Shift: "!" is {255, 1} here and {255, 0} on the
  // French layout.
  Verifie({
      {"Shift+9 is the parenthesis", Qt::Key_ParenLeft, Maj, u"(", {{53, 0}}, T(18)},
      {"Shift+0", Qt::Key_ParenRight, Maj, u")", {{219, 0}}, T(19)},
      {"5 alone is the digit", Qt::Key_5, Aucun, u"5", {{53, 1}}, T(21)},
      {"9 alone", Qt::Key_9, Aucun, u"9", {{57, 1}}, T(17)},
      {"0 alone", Qt::Key_0, Aucun, u"0", {{48, 1}}, T(30)},
      {"6 alone is not the minus", Qt::Key_6, Aucun, u"6", {{54, 1}}, T(22)},
      {"Shift+8 is times", Qt::Key_Asterisk, Maj, u"*", {{220, 0}}, T(23)},
      {"/", Qt::Key_Slash, Aucun, u"/", {{191, 1}}, T(24)},
      {"? opens the help", Qt::Key_Question, Maj, u"?", {{188, 1}}, Aide},
      {"= is ENT", Qt::Key_Equal, Aucun, u"=", {{187, 0}}, T(33)},
      {"Shift+= is plus", Qt::Key_Plus, Maj, u"+", {{187, 1}}, T(28)},
      {"-", Qt::Key_Minus, Aucun, u"-", {{54, 0}}, T(29)},
      {"Shift+- is _", Qt::Key_Underscore, Maj, u"_", {{56, 0}}, SansEffet},
      {",", Qt::Key_Comma, Aucun, u",", {{188, 0}}, T(31)},
      {".", Qt::Key_Period, Aucun, u".", {{190, 1}}, T(31)},
      {"Shift+1 is !", Qt::Key_Exclam, Maj, u"!", {{Autre, 1}}, SansEffet},
      {"Shift+7 is &", Qt::Key_Ampersand, Maj, u"&", {{49, 0}}, SansEffet},
      {"Shift+6 is ^", Qt::Key_AsciiCircum, Maj, u"^", {{Autre, 1}}, SansEffet},
      {"Shift+A", Qt::Key_A, Maj, u"A", {{65, 1}}, Effet{Action::Reponse}},
      {"Ctrl+C", Qt::Key_C, Ctrl, u"\x03", {{67, 2}}, Effet{Action::Copie}},
      {"Alt+T", Qt::Key_T, Alt, u"t", {{84, 4}}, T(14)},
      {"Ctrl with a digit and no text", Qt::Key_5, Ctrl, u"", {{53, 3}}, T(21)},
      {"Alt with ( keeps Alt", Qt::Key_ParenLeft, Alt | Maj, u"(", {{53, 4}}, T(18)},
  });
}

}  // namespace
}  // namespace tabrelle::clavierqt
