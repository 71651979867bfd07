// What the benchmarks of the logic share: the Qt text measurer of the window.
#pragma once

#include "core/calculatrice.h"

namespace tabrelle::banc {

// The window's measurer, with the fonts it draws with; the bench's main has made the
// QGuiApplication it needs.
const MesureTexte& Mesure();

// A calculator as the window has it after start-up.
Calculatrice CalculatriceDemarree();

}  // namespace tabrelle::banc
