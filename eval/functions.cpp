// The seven prefix functions: recorded at their token, applied when their argument ends.
#include <array>
#include <cmath>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"
#include "numbers/lit_valeur.h"
#include "platform/conversions.h"

namespace tabrelle {

namespace evaluation {

namespace {

struct Fonction {
  char16_t jeton;
  PositionsParNiveau Calculatrice::*position;
  ParNiveau Calculatrice::*facteur;
  void (Calculatrice::*calcule)();
  bool trigonometrique;
};

// In the order they are applied.
constexpr std::array<Fonction, 7> Fonctions = {{
    {jeton::Racine, &Calculatrice::PositionRacine, &Calculatrice::FacteurRacine,
     &Calculatrice::CalculerRacineCarrée, false},
    {jeton::Cosinus, &Calculatrice::PositionCosinus, &Calculatrice::FacteurCosinus,
     &Calculatrice::CalculerCosinus, true},
    {jeton::Sinus, &Calculatrice::PositionSinus, &Calculatrice::FacteurSinus,
     &Calculatrice::CalculerSinus, true},
    {jeton::Tangente, &Calculatrice::PositionTangente, &Calculatrice::FacteurTangente,
     &Calculatrice::CalculerTangente, true},
    {jeton::Acos, &Calculatrice::PositionAcos, &Calculatrice::FacteurAcos,
     &Calculatrice::CalculerAcos, true},
    {jeton::Asin, &Calculatrice::PositionAsin, &Calculatrice::FacteurAsin,
     &Calculatrice::CalculerAsin, true},
    {jeton::Atan, &Calculatrice::PositionAtan, &Calculatrice::FacteurAtan,
     &Calculatrice::CalculerAtan, true},
}};

}  // namespace

bool EtapeFonction(Balayage& b, char16_t jeton) {
  Calculatrice& c = b.c;
  for (const Fonction& f : Fonctions) {
    if (f.jeton != jeton) continue;
    const auto n = static_cast<std::size_t>(c.Niveau);
    // A number typed just before the token multiplies the result.
    (c.*f.facteur)[n] = c.SaisieNombre.empty() ? 1 : LitValeur(c.SaisieNombre);
    c.SaisieNombre.clear();
    c.Valeur = 0;
    c.ChaineDecimale = u"0";
    c.ChaineMantisse = u"0";
    c.ChaineExposant.clear();
    c.SaisieEnCours = true;
    (c.*f.position)[n] = b.position;
    return true;
  }
  return false;
}

void AppliqueFonctionsEnAttente(Balayage& b) {
  Calculatrice& c = b.c;
  // After an error (an exponent just applied may have left the writable range) a result would
  // be written over the message while the keypad stays locked.
  if (c.Erreur) return;
  // An argument whose exponent could not be written has already raised its message: a
  // function applied now would write its result over it and leave the keypad locked.
  if (c.Erreur) return;
  for (const Fonction& f : Fonctions) {
    const int p = (c.*f.position)[static_cast<std::size_t>(c.Niveau)];
    if (p > 0 && p < b.position) (c.*f.calcule)();
  }
}

bool TrigonometrieEnAttente(const Calculatrice& c) {
  for (const Fonction& f : Fonctions) {
    if (f.trigonometrique && (c.*f.position)[static_cast<std::size_t>(c.Niveau)] != 0) return true;
  }
  return false;
}

}  // namespace evaluation

namespace {

constexpr double DemiTour = 180;
constexpr double QuartDeTour = 90;

// The common frame: the result replaces Valeur and the function no longer waits; on an
// error Valeur and the position stay as they were.
void Resultat(Calculatrice& c, PositionsParNiveau& positions, double resultat) {
  c.Valeur = resultat;
  c.ActualiseValeursaffichées();
  positions[static_cast<std::size_t>(c.Niveau)] = 0;
}

double Facteur(const Calculatrice& c, const ParNiveau& facteurs) {
  return facteurs[static_cast<std::size_t>(c.Niveau)];
}

// The tangent's refusal test rounds the angle to a 32-bit integer; an angle that does not
// round into that range (or is not a number) is refused too.
bool TangenteRefusee(double x) {
  const double arrondi = x - std::remainder(x, 1.0);  // nearest integer, ties to even
  if (!(arrondi >= -2147483648.0 && arrondi <= 2147483647.0)) return true;
  return RoundToLong(x) % 180 == 90;
}

}  // namespace

void Calculatrice::CalculerRacineCarrée() {
  const double x = Valeur;
  if (x < 0) {
    evaluation::SignaleErreur(*this, u"racine ??");
    return;
  }
  Resultat(*this, PositionRacine, Facteur(*this, FacteurRacine) * std::sqrt(x));
}

void Calculatrice::CalculerCosinus() {
  const double r = (Pi * Valeur) / DemiTour;
  Resultat(*this, PositionCosinus, Facteur(*this, FacteurCosinus) * std::cos(r));
}

void Calculatrice::CalculerSinus() {
  const double r = (Pi * Valeur) / DemiTour;
  Resultat(*this, PositionSinus, Facteur(*this, FacteurSinus) * std::sin(r));
}

void Calculatrice::CalculerTangente() {
  const double x = Valeur;
  if (TangenteRefusee(x)) {
    evaluation::SignaleErreur(*this, u"tangente ??");
    return;
  }
  const double r = (Pi * x) / DemiTour;
  Resultat(*this, PositionTangente, Facteur(*this, FacteurTangente) * std::tan(r));
}

void Calculatrice::CalculerAcos() {
  const double x = Valeur;
  const double f = Facteur(*this, FacteurAcos);
  if (std::abs(x) > 1) {
    evaluation::SignaleErreur(*this, u"angle ??");
    return;
  }
  double resultat;
  if (x == 0) {
    resultat = f * QuartDeTour;
  } else if (x == 1) {
    resultat = 0;
  } else if (x == -1) {
    resultat = f * DemiTour;
  } else {
    const double t = std::atan(std::sqrt(1 - std::pow(x, 2)) / x);
    // For a negative x, t is negative and the angle lies beyond the right angle.
    resultat = x > 0 ? ((f * t) * DemiTour) / Pi : f * (DemiTour + (t * DemiTour) / Pi);
  }
  Resultat(*this, PositionAcos, resultat);
}

void Calculatrice::CalculerAsin() {
  const double x = Valeur;
  const double f = Facteur(*this, FacteurAsin);
  if (std::abs(x) > 1) {
    evaluation::SignaleErreur(*this, u"angle ??");
    return;
  }
  double resultat;
  if (x == 1) {
    resultat = f * QuartDeTour;
  } else if (x == -1) {
    resultat = -(f * QuartDeTour);
  } else {
    const double t = std::atan(x / std::sqrt(1 - std::pow(x, 2)));
    resultat = ((f * t) * DemiTour) / Pi;
  }
  Resultat(*this, PositionAsin, resultat);
}

void Calculatrice::CalculerAtan() {
  const double t = std::atan(Valeur);
  Resultat(*this, PositionAtan, ((Facteur(*this, FacteurAtan) * t) * DemiTour) / Pi);
}

}  // namespace tabrelle
