// The French AZERTY keyboard as the keyboard table reads it: the virtual-key code of every
// character it types, of the numeric keypad and of the named keys. Plain functions, so that
// the window, the web page and a paste translate keys alike.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/toolkit.h"

namespace tabrelle {

// A key the table does not name. Its release still closes the help panel.
inline constexpr int CodeAutreTouche = 255;

// The code of the character `c` as the French layout types it, with the modifiers `tenus`
// held. A character that needs Shift on the French keyboard gets Shift, one that does not
// loses it, whatever was held; Ctrl and Alt stay as held. Letters ('a' to 'z', either case)
// take their key's code and keep every modifier as held. nullopt for a character whose key
// the table ignores ("!", "$", "ù"...).
std::optional<CodeTouche> TraduitCaractere(char16_t c, int tenus = 0);

// The code of a key of the numeric keypad, named by the character printed on it: '0' to '9',
// '*', '+', '-', '/', and the decimal key as '.' or ','. Its Enter is the named key Entree.
std::optional<int> CodePaveNumerique(char16_t c);

enum class ToucheNommee {
  Retour,  // Backspace
  Tabulation,
  Entree,
  Shift,
  Ctrl,
  Alt,
  Echap,
  Espace,
  PageHaut,
  PageBas,
  Gauche,
  Haut,
  Droite,
  Bas,
  Suppr,
  F1,
  F2,  // says the calculation in words
  F3,  // says the exact value
};

struct DefinitionToucheNommee {
  ToucheNommee Touche;
  int KeyCode;
  std::string_view Nom;  // the key's name as a web page's key event gives it
};

// Every named key, once.
std::span<const DefinitionToucheNommee> TouchesNommees();
int CodeToucheNommee(ToucheNommee touche);
// The named key of a web key event's name ("Backspace", "Enter", "F1", "PageUp"...).
std::optional<ToucheNommee> ToucheNommeeDuNom(std::string_view nom);

}  // namespace tabrelle
