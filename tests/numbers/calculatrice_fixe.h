// A calculator with a fixed-width text measurer, for the tests of the number writers and of
// the result display.
#pragma once

#include <cstdio>
#include <string>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle::test {

struct AvecCalculatrice {
  MesureFixe mesure;
  Calculatrice c{mesure};
  void Mode(bool scientifique) { c.NoteModeScientifique(scientifique); }
};

// What a call leaves in a visibility: set to false, set to true, or left as it was.
enum class Vu { Cache, Montre, Garde };

inline bool Apres(Vu vu, bool avant) {
  return vu == Vu::Garde ? avant : vu == Vu::Montre;
}

inline const char* Nom(Vu vu) {
  switch (vu) {
    case Vu::Cache:
      return "hidden";
    case Vu::Montre:
      return "shown";
    case Vu::Garde:
      return "keeps";
  }
  return "?";
}

inline std::string Double17(double x) {
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.17g", x);
  return tampon;
}

inline std::string U8(const Texte& t) {
  return VersUtf8(t);
}

}  // namespace tabrelle::test
