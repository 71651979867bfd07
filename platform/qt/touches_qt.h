// From Qt's key events to the virtual-key codes and modifier bits of the keyboard table.
#pragma once

#include <optional>

#include "platform/toolkit.h"

class QKeyEvent;

namespace tabrelle::clavierqt {

using tabrelle::CodeTouche;

// The code and modifiers of a released key. A key the table does not name gets a code that no
// row matches, so that its release still closes the help panel.
// Printable keys are translated by the character they type, as the French layout would give
// it; the numeric keypad, F1, Enter, Backspace, Page Up/Down, Escape and Shift by their key.
std::optional<CodeTouche> Traduit(const QKeyEvent& evenement);

}  // namespace tabrelle::clavierqt
