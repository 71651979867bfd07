/*
 * Works out what a window shortcut means, how far the window may zoom, and the size and place of
 * the aids beside it. The functions keep no state and only return values, which the caller
 * applies. The zoom functions rely on Zooms being in ascending order. TailleHistorique repeats the
 * side choice of PlaceACote, so a change to the order of sides in one must be made in the other.
 */
#include "ui/confort.h"

#include <algorithm>
#include <cmath>

#include "ui/keyboard.h"
#include "ui/layout.h"
#include "ui/panneau_exact.h"

namespace tabrelle::confort {

std::optional<Action> RaccourciConfort(int KeyCode, int Shift) {
  using namespace clavier;
  // Tested before the Ctrl guard, which would turn away a key pressed without Ctrl.
  if (BasculeValeurExacte(KeyCode, Shift)) return Action::ValeurExacte;
  if ((Shift & BitCtrl) == 0 || (Shift & BitAlt) != 0) return std::nullopt;
  const bool shift = (Shift & BitShift) != 0;
  switch (KeyCode) {
    case 187:  // "=" and, with Shift, "+"
    case 107:  // keypad +
      return Action::Agrandir;
    case 54:  // "-" of the main block; with Shift it is the digit 6
      if (shift) return std::nullopt;
      return Action::Reduire;
    case 109:  // keypad -
      return Action::Reduire;
    case 48:  // "0" and "à"
    case 96:  // keypad 0
      return Action::TailleNormale;
    case 86:
      if (shift) return std::nullopt;
      return Action::Coller;
    case 67:  // Ctrl+C alone stays the display's copy
      if (!shift) return std::nullopt;
      return Action::CopieTableur;
    case 72:
      return Action::Historique;
    case 84:
      return Action::PremierPlan;
    default:
      return std::nullopt;
  }
}

// The last step not above z wins: 2.7 gives 2, and 0.5 matches none and keeps 1.
double ZoomPermis(double z) {
  double permis = Zooms[0];
  for (double pas : Zooms)
    if (pas <= z) permis = pas;
  return permis;
}

// Sizes come in twips and are compared in pixels. A step counts only if both width and height fit,
// and larger fitting steps replace smaller ones.
double ZoomMaximal(const Fenetre& form, const EcranSysteme& ecran) {
  namespace d = disposition;
  const double largeur = form.ScaleWidth / d::TwipsParPixel;
  const double hauteur = form.ScaleHeight / d::TwipsParPixel;
  double maximum = Zooms[0];
  for (double z : Zooms)
    if (std::lround(largeur * z) <= ecran.Width / d::TwipsParPixel &&
        std::lround(hauteur * z) <= ecran.Height / d::TwipsParPixel)
      maximum = z;
  return maximum;
}

// Starts from a real step, so a z between two steps is first brought down. With a maximum of 1.5,
// enlarging from 1.5 finds 2 and stays at 1.5.
double ZoomSuivant(double z, Action action, double maximum) {
  const double courant = ZoomPermis(z);
  double suivant = courant;
  if (action == Action::TailleNormale) return Zooms[0];
  if (action == Action::Agrandir) {
    for (double pas : Zooms)
      if (pas > courant) {
        suivant = pas;
        break;
      }
    return suivant <= maximum ? suivant : courant;
  }
  if (action == Action::Reduire) {
    // No break here: the last smaller step is the nearest one, so 3 passes 1 and 1.5 and ends at
    // 2.
    for (double pas : Zooms)
      if (pas < courant) suivant = pas;
  }
  return suivant;
}

Rectangle PlaceACote(const Rectangle& ecran, const Rectangle& fenetre, int largeur, int hauteur,
                     int ecart, int y) {
  // The lower bound is applied last, so an aid larger than the screen keeps its left or top edge
  // visible.
  const auto dans = [](int v, int bas, int haut) { return std::max(bas, std::min(v, haut)); };
  // Kept within the screen, as far as it is larger than the aid.
  const auto borne = [&](int x, int haut) {
    return Rectangle{dans(x, ecran.x, ecran.Droite() - largeur),
                     dans(haut, ecran.y, ecran.Bas() - hauteur), largeur, hauteur};
  };
  // Free widths on each side. On a screen from 0 to 1920, a window at x 1700 leaves 1700 on the
  // left; an aid 160 wide with a gap of 10 goes to x 1530.
  const int gauche = fenetre.x - ecran.x, droite = ecran.Droite() - fenetre.Droite();
  const int haut = fenetre.y + y;
  if (gauche >= largeur + ecart) return borne(fenetre.x - ecart - largeur, haut);
  if (droite >= largeur + ecart) return borne(fenetre.Droite() + ecart, haut);
  const int dessous = ecran.Bas() - fenetre.Bas(), dessus = fenetre.y - ecran.y;
  if (dessous >= hauteur + ecart) return borne(fenetre.x, fenetre.Bas() + ecart);
  if (dessus >= hauteur + ecart) return borne(fenetre.x, fenetre.y - ecart - hauteur);
  // No side has room, so the aid sits against the screen's edge and may cover part of the window;
  // a tie goes left.
  return gauche >= droite ? borne(ecran.x, haut) : borne(ecran.Droite() - largeur, haut);
}

int LargeurIndiceAuZoom(double z, int largeurFenetre) {
  return std::max(static_cast<int>(std::lround(LargeurIndice * z)), largeurFenetre);
}

Taille TailleHistorique(const Rectangle& ecran, const Rectangle& fenetre, double z,
                        int largeurIndice, int ecartHistorique, int ecartIndice) {
  const auto pixels = [z](int n) { return static_cast<int>(std::lround(n * z)); };
  const int hauteur = std::min(pixels(HauteurHistorique), ecran.hauteur);
  const int largeur = std::min(pixels(LargeurHistorique), ecran.largeur);
  const int gauche = fenetre.x - ecran.x, droite = ecran.Droite() - fenetre.Droite();
  const int histoire = largeur + ecartHistorique, indice = largeurIndice + ecartIndice;
  // As PlaceACote puts them: the history on the left while it fits there, the hint beyond it
  // on the same side or on the other.
  const bool tiennent =
      gauche >= histoire ? gauche >= histoire + indice || droite >= indice
                         : droite >= histoire && (gauche >= indice || droite >= histoire + indice);
  if (tiennent) return {largeur, hauteur};
  // With 500 free on the left, 100 on the right, gaps of 10 and a hint of 200, a history of 320
  // does not fit and shrinks to 500 - 10 - 210 = 280. This is reached only when the full width
  // fails, so the result is narrower than that width.
  const int reste = std::max(gauche, droite) - ecartHistorique - indice;
  if (reste < pixels(LargeurLigneHistorique)) return {largeur, hauteur};
  return {reste, hauteur};
}

}  // namespace tabrelle::confort
