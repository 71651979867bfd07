// A held key under the X server's auto-repeat.
#pragma once

namespace tabrelle {

// Asks the X server to send the repeats of a held key as presses only, with one release when
// the key is let go (XKB's detectable auto-repeat). Without it every repeat is a release and
// a press, which Qt can tell from a real release only when the press has already arrived:
// on a busy machine it often has not, and a held key acted several times. Needs a
// QGuiApplication; returns whether it was asked (false off X11), without waiting for the
// server's answer.
bool DemandeRepetitionDetectable();

}  // namespace tabrelle
