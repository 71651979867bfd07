/*
 * Looks a font family up by exact name in a constant table and returns its substitute.
 */
#include "platform/familles.h"

#include <array>
#include <utility>

namespace tabrelle {

std::u16string_view FamilleReelle(std::u16string_view nom) {
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 5> Familles{{
      {u"Arial", u"Liberation Sans"},
      {u"Times New Roman", u"Liberation Serif"},
      {u"Comic Sans MS", u"Comic Neue"},
      {u"Symbol", u"DejaVu Sans"},
      {u"math12", u"DejaVu Sans"},
  }};
  for (const auto& [demande, reelle] : Familles)
    if (nom == demande) return reelle;
  // This view is the caller's own, so it lasts only as long as the text behind nom.
  return nom;
}

}  // namespace tabrelle
