// The window's own shortcuts, around the calculator: zoom, paste, spreadsheet copy, history and
// always on top. None of them reaches the keyboard table.
#pragma once

#include <optional>

#include "platform/toolkit.h"

namespace tabrelle::confort {

enum class Action {
  Agrandir,       // Ctrl and "+" (main block or keypad) or "="
  Reduire,        // Ctrl and "-"
  TailleNormale,  // Ctrl+0
  Coller,         // Ctrl+V
  CopieTableur,   // Ctrl+Shift+C
  Historique,     // Ctrl+H
  PremierPlan,    // Ctrl+T
  ValeurExacte,   // F alone: the exact value's panel
};

// The action of a key with its virtual-key code and modifier bits, as the keyboard table gets
// them; nothing for any other key. Ctrl with Alt (AltGr) is left to the table. F alone is the
// one shortcut without Ctrl: no row of the table uses the letter.
std::optional<Action> RaccourciConfort(int KeyCode, int Shift);

// The zoom steps, smallest first.
inline constexpr double Zooms[] = {1, 1.5, 2, 3, 4};
// The next step up or down from `z`, never past `maximum`; Ctrl+0 goes back to 1.
double ZoomSuivant(double z, Action action, double maximum);
// The largest step at most `z`; 1 when `z` is below every step.
double ZoomPermis(double z);
// The largest step at which the window's inner area `form`, rounded to whole pixels, fits
// `ecran`; 1 when none does.
double ZoomMaximal(const Fenetre& form, const EcranSysteme& ecran);

// A rectangle of the screen, in pixels.
struct Rectangle {
  int x = 0, y = 0, largeur = 0, hauteur = 0;
  int Droite() const { return x + largeur; }
  int Bas() const { return y + hauteur; }
  bool operator==(const Rectangle&) const = default;
};

// Where an aid (the hint, the history) of `largeur` × `hauteur` goes beside the calculator
// `fenetre` on `ecran`, `ecart` away from it, its top `y` below the window's: on the left while
// the screen has room there (the window starts near its right edge), else on the right, else
// below or above the window; with no room anywhere, on the roomier side. Always on the screen.
Rectangle PlaceACote(const Rectangle& ecran, const Rectangle& fenetre, int largeur, int hauteur,
                     int ecart, int y);

// The hint's and the history's sizes at zoom 1, grown with the window; the history never gets
// narrower than one line of a short calculation and its result needs.
inline constexpr int LargeurIndice = 160;
inline constexpr int LargeurHistorique = 320, HauteurHistorique = 300;
inline constexpr int LargeurLigneHistorique = 120;

// The hint's width at zoom `z` beside a window `largeurFenetre` wide: never narrower than it.
int LargeurIndiceAuZoom(double z, int largeurFenetre);

struct Taille {
  int largeur = 0, hauteur = 0;
  bool operator==(const Taille&) const = default;
};

// The history's size at zoom `z` beside `fenetre` on `ecran`, the history `ecartHistorique`
// away from the window and the hint, `largeurIndice` wide, `ecartIndice` beyond the history:
// 320·z × 300·z within the screen, narrowed where the screen's free sides could not hold both
// aids beside the window, so that they can, unless that leaves less than one line at the zoom.
Taille TailleHistorique(const Rectangle& ecran, const Rectangle& fenetre, double z,
                        int largeurIndice, int ecartHistorique, int ecartIndice);

}  // namespace tabrelle::confort
