// A calculator as the window loads it, measured with a fixed width per character, and keys
// pressed by the characters of a script.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle::test {

// The keys in index order, each written as the token it types; the keys that type none are
// ← (correction), # (AC), « (⇐) and » (⇒). "–" is the key –, whichever minus it writes.
inline constexpr std::u16string_view Clavier = u"mnr←#Ö²cstp³CST789()456×/123+–0,X=«»";
static_assert(Clavier.size() == NombreTouches);

namespace touche {
inline constexpr int Correction = 3, Effacement = 4, Multiplication = 23, Division = 24,
                     Addition = 28, DefileArriere = 34, DefileAvant = 35;
}

inline int IndexTouche(char16_t c) {
  const auto i = Clavier.find(c);
  return i == std::u16string_view::npos ? -1 : static_cast<int>(i);
}

class Banc : public CalculatriceChargee {
 public:
  // Presses the keys of `script` (UTF-8) one after the other.
  void Tape(std::string_view script) {
    for (char16_t t : DepuisUtf8(script)) {
      const int index = IndexTouche(t);
      ASSERT_GE(index, 0) << "no key for U+" << std::hex << static_cast<int>(t);
      c.Touche_Click(index);
    }
  }
  std::string Sequence() const { return VersUtf8(c.Sequence); }
};

}  // namespace tabrelle::test
