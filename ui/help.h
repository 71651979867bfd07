// The help panel's text, built once as the window loads.
#pragma once

#include "platform/toolkit.h"

namespace tabrelle {

// Appends the lines of keyboard help to the title that `aide` holds from its design.
void ConstruitTexteAide(Etiquette& aide);

}  // namespace tabrelle
