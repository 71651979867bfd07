/*
 * Looks up a caption character's key index; a missing key records a test failure.
 */
#include "tests/eval/calculette.h"

#include "tests/support/alphabet_touches.h"

namespace tabrelle::test {

int Touche(char16_t k) {
  const int i = IndexTouche(k);
  if (i < 0) ADD_FAILURE() << "no key for " << VersUtf8(std::u16string(1, k));
  return i;
}

}  // namespace tabrelle::test
