// What the page draws, as JSON: the layout once, then the model of the controls after every
// event. Places are in twips of the window's inner area.
#pragma once

#include <string>

#include "core/calculatrice.h"

namespace tabrelle::web {

std::string DispositionJson();
std::string ModeleJson(const Calculatrice& calc);

// What the result panel shows, as one line for a screen reader (as the window announces it).
Texte ValeurAffichee(const Calculatrice& calc);

}  // namespace tabrelle::web
