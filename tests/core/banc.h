// A calculator as the window loads it, measured with a fixed width per character, and keys
// pressed by the characters of a script.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/support/alphabet_touches.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle::test {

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
