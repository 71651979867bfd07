// What the exact companion says of the value the result panel shows: its fraction, its
// decimal writing with the period, its prime factors, and the Euclidean division of a
// calculation that is one division of two whole numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "eval/valeur_exacte.h"
#include "numbers/decimale_periodique.h"
#include "numbers/facteurs.h"
#include "platform/conversions.h"

namespace tabrelle {

struct DivisionEntiere {
  GrandEntier dividende, diviseur, quotient, reste, pgcd;
};

struct ReponseExacte {
  enum class Etat {
    Vide,  // under an error message: nothing is said
    Rationnelle,
    Irrationnelle,
    Inconnue,
    TropGrande,
    Indefinie,
  };
  Etat etat = Etat::Vide;
  Rationnel valeur;  // for Rationnelle
  DecimalePeriodique decimale;
  // For a whole value with 2 ≤ |n| < 10^18; the sign is that of `valeur`.
  std::vector<FacteurPremier> facteurs;
  std::optional<DivisionEntiere> division;

  bool Exacte() const { return etat == Etat::Rationnelle; }
};

// The answer for `valeur`, the value shown, and `sequence`, the calculation.
ReponseExacte DecritValeur(const ValeurExacte& valeur, VueTexte sequence);

// The calculation a/b or a/b= of two whole numbers written in digits, a possibly negated by a
// leading "–", with b > 0.
std::optional<DivisionEntiere> DivisionDeLaSequence(VueTexte sequence);

// The texts the runner prints, in its order: Numerateur, Denominateur, Decimale, Facteurs,
// Quotient, Reste, PGCD; all empty when the value is not exact.
struct TextesExacts {
  bool Exacte = false;
  std::string Numerateur, Denominateur, Decimale, Facteurs, Quotient, Reste, PGCD;
};
TextesExacts TextesDe(const ReponseExacte& r);

// "2^3*3^2*5", "-3^3", "97".
std::string EcritFacteurs(bool negatif, const std::vector<FacteurPremier>& facteurs);

}  // namespace tabrelle
