#include "tests/eval/calculette.h"

#include <string_view>

namespace tabrelle::test {

int IndexTouche(char16_t k) {
  // Indices 0 to 33, in the keypad's order; the scroll keys are not needed here.
  constexpr std::u16string_view Touches = u"mnr←#√²cstp³CST789()456×÷123+–0,X=";
  const auto i = Touches.find(k);
  if (i == std::u16string_view::npos) {
    ADD_FAILURE() << "no key for " << VersUtf8(std::u16string(1, k));
    return -1;
  }
  return static_cast<int>(i);
}

}  // namespace tabrelle::test
