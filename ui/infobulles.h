// The tooltips in French: what a key does and the keyboard shortcut that presses it, taken from
// the keyboard table.
#pragma once

#include "platform/toolkit.h"

namespace tabrelle {

// "Acs — cosinus inverse (Alt+C)"; the name alone for a key without a shortcut.
Texte InfobulleTouche(int Index);
// The shortcut names of the key, as the table gives them: "Alt+C", "U ou B"; empty for none.
Texte RaccourcisTouche(int Index);

Texte InfobulleMode(bool scientifique);  // the mode label
Texte InfobulleResultat();               // the result panel
Texte InfobulleCalcul();                 // the sequence panel
Texte InfobulleMemoire();                // the memory indicator "M"
// The window's own shortcuts in one sentence, for the accessible description.
Texte DescriptionRaccourcisConfort();

}  // namespace tabrelle
