// The writers' results on the calculator: their texts into its state, their flags onto the
// result panel's controls.
#pragma once

#include "core/calculatrice.h"
#include "numbers/ecriture.h"

namespace tabrelle {

// The writer's flags, when the writing in force is the one they serve; an error when the
// value is past the scientific writing. Returns the text.
const Texte& NoteEcriture(Calculatrice& c, const EcritureNombre& ecrit);

// The three writings of a value into ChaineDecimale, ChaineMantisse and ChaineExposant, with
// their flags.
void NoteValeursAffichees(Calculatrice& c, ValeursAffichees valeurs);
// The same, keeping the texts the state holds: only the flags.
void NoteDrapeaux(Calculatrice& c, const ValeursAffichees& valeurs);

}  // namespace tabrelle
