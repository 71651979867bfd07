// TEMPORARY: the keys' French accessible names, as the window gives them, until the window's
// table moves below both front ends.
#pragma once

#include <array>
#include <string_view>

#include "core/calculatrice.h"

namespace tabrelle::web {

// Gives a key's French name from its index, through a fixed table whose order is the numbering of
// the keys: 0 is "Mettre en mémoire", 15 is "Sept". The views returned point at string literals,
// so they stay valid for the whole run.
inline std::u16string_view NomTouche(int index) {
  static constexpr std::array<std::u16string_view, NombreTouches> noms = {
      u"Mettre en mémoire",
      u"Ajouter à la mémoire",
      u"Rappel de la mémoire",
      u"Correction",
      u"Tout effacer",
      u"Racine carrée",
      u"Carré",
      u"Cosinus",
      u"Sinus",
      u"Tangente",
      u"Pi",
      u"Cube",
      u"Arc cosinus",
      u"Arc sinus",
      u"Arc tangente",
      u"Sept",
      u"Huit",
      u"Neuf",
      u"Parenthèse ouvrante",
      u"Parenthèse fermante",
      u"Quatre",
      u"Cinq",
      u"Six",
      u"Multiplier",
      u"Diviser",
      u"Un",
      u"Deux",
      u"Trois",
      u"Plus",
      u"Moins",
      u"Zéro",
      u"Virgule",
      u"Fois dix puissance",
      u"Entrée, résultat",
      u"Défiler vers la gauche",
      u"Défiler vers la droite"};
  // An index below 0 or from NombreTouches up gives an empty view; the range is tested before the
  // cast, which would turn -1 into a huge position.
  return index >= 0 && index < NombreTouches ? noms[static_cast<std::size_t>(index)]
                                             : std::u16string_view();
}

}  // namespace tabrelle::web
