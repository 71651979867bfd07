// What a user does to the window, as one closed type: every front end (the window, the
// runner, the web page, the fuzzers and the reliability tests) hands its events to Traite.
#pragma once

#include <variant>

#include "core/calculatrice.h"

namespace tabrelle {

// A click on Touche(Index).
struct ClicTouche {
  int Index = 0;
  bool operator==(const ClicTouche&) const = default;
};

// A key released: its virtual-key code and modifier bits (see CodeTouche).
struct RelacheClavier {
  int KeyCode = 0;
  int Shift = 0;
  bool operator==(const RelacheClavier&) const = default;
};

// A click on Label1(Index): 0 the writing mode, 1 the memory indicator, 2 the approximation sign.
struct ClicLabel1 {
  int Index = 0;
  bool operator==(const ClicLabel1&) const = default;
};

// A click on Picture1(Index): 0 the result panel, 1 the sequence panel.
struct ClicPicture1 {
  int Index = 0;
  bool operator==(const ClicPicture1&) const = default;
};

// A click on the help panel.
struct ClicAide {
  bool operator==(const ClicAide&) const = default;
};

using Evenement = std::variant<ClicTouche, RelacheClavier, ClicLabel1, ClicPicture1, ClicAide>;

inline RelacheClavier Relache(const CodeTouche& code) {
  return {code.KeyCode, code.Shift};
}

// Runs the event's handler: Touche_Click, Form_KeyUp, Label1_Click, Picture1_Click or
// Aide_Click. Indices out of range are the handlers' to ignore.
void Traite(Calculatrice& c, const Evenement& evenement);

}  // namespace tabrelle
