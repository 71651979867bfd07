// The state printed by the runner's `dump` command: one JSON object on one line.
#pragma once

#include <string>

#include "core/calculatrice.h"

namespace tabrelle {

std::string EtatJson(const Calculatrice& calc);

}  // namespace tabrelle
