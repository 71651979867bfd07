// The keys written as characters, for the tests and the benchmarks that type whole scripts.
#pragma once

#include <string_view>

#include "core/touches.h"

namespace tabrelle::test {

// The keys in index order, each written as the token it types; the keys that type none are
// ← (correction), # (AC), « (⇐) and » (⇒). "–" is the key –, whichever minus it writes.
inline constexpr std::u16string_view Clavier = u"mnr←#Ö²cstp³CST789()456×/123+–0,X=«»";
static_assert(Clavier.size() == touche::Nombre);
static_assert(Clavier[touche::Racine] == u'Ö' && Clavier[touche::Division] == u'/' &&
              Clavier[touche::Egal] == u'=' && Clavier[touche::DefileAvant] == u'»');

// The key of `c`, or -1. Besides the alphabet, a key may be written as its caption where that
// differs from its token (√, ÷), and the minus key as the sign it writes (-).
constexpr int IndexTouche(char16_t c) {
  switch (c) {
    case u'√':
      return touche::Racine;
    case u'÷':
      return touche::Division;
    case u'-':
      return touche::Soustraction;
    default:
      break;
  }
  const auto i = Clavier.find(c);
  return i == std::u16string_view::npos ? -1 : static_cast<int>(i);
}

}  // namespace tabrelle::test
