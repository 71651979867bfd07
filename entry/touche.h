// A click on a key, up to the sequence it leaves: the evaluation and the drawing follow.
#pragma once

#include "core/calculatrice.h"

namespace tabrelle::saisie {

// The key's step on the sequence (or the scroll it asks for), its refusal noted; false when
// nothing is to be evaluated: an index out of range, or a key that the error locks.
bool AppliqueTouche(Calculatrice& c, int Index);

}  // namespace tabrelle::saisie
