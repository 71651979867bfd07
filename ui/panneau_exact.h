// What the panel "Valeur exacte — Tabrelle" shows of the exact answer, in every front end: the
// fraction to draw stacked, the decimal writing with the digits that repeat, the prime factors,
// the Euclidean division and the simplification, or a sentence when the value is not a
// fraction; and the same in words for the screen reader.
#pragma once

#include "eval/reponse_exacte.h"
#include "platform/conversions.h"

namespace tabrelle {

inline constexpr char16_t TitreValeurExacte[] = u"Valeur exacte — Tabrelle";

struct PanneauExact {
  // Nothing under an error message; a fraction (an integer is a fraction over 1); a sentence.
  enum class Forme { Vide, Fraction, Phrase };
  Forme forme = Forme::Vide;

  // The fraction: its sign apart, the numerator, and the denominator (empty for an integer).
  bool negatif = false;
  Texte numerateur, denominateur;
  // The decimal writing of a value that is not an integer: the digits before the period with
  // the sign and the comma ("–1,58"), the period to overline ("3"), and whether the first
  // digits only are given (an ellipsis follows).
  Texte decimale, periode;
  bool suite = false;
  // "360 = 2³ × 3² × 5", "97 est un nombre premier"; "17 = 5 × 3 + 2 : quotient 3, reste 2";
  // "84/126 = 2/3, PGCD 42". Each may be empty.
  Texte facteurs, division, simplification;
  // Why there is no fraction.
  Texte phrase;

  // The panel as one text, for the accessible tree: "19/12 ; 1,58(3)".
  Texte Ecrit() const;
  bool operator==(const PanneauExact&) const = default;
};

PanneauExact DecritPanneau(const ReponseExacte& r);

// The panel in words, for the screen reader: "19 sur 12 ; 1,58 puis 3 qui se répète",
// "360 égale 2 puissance 3 fois 3 puissance 2 fois 5"; a sentence under an error message.
Texte ParoleExacte(const ReponseExacte& r);
// The panel shown ("valeur exacte affichée : " and the panel in words) or closed.
Texte ParoleBasculeExacte(bool visible, const ReponseExacte& r);

// The key release that shows or hides the panel: F alone, which no row of the keyboard table
// uses; and the one that says it: F3 alone.
bool BasculeValeurExacte(int KeyCode, int Shift);
bool DemandeLectureExacte(int KeyCode, int Shift);

}  // namespace tabrelle
