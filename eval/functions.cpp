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

constexpr double DemiTour = 180;
constexpr double QuartDeTour = 90;

// The result of a function of x with the factor f, or the message of its error.
struct Issue {
  double valeur = 0;
  const char16_t* erreur = nullptr;
};

Issue Racine(double x, double f, double) {
  if (x < 0) return {0, u"racine ??"};
  return {f * std::sqrt(x)};
}

Issue Cosinus(double x, double f, double pi) {
  return {f * std::cos((pi * x) / DemiTour)};
}

Issue Sinus(double x, double f, double pi) {
  return {f * std::sin((pi * x) / DemiTour)};
}

// The refusal rounds the angle to a 32-bit integer; an angle that does not round into that
// range (or is not a number) is refused too, rather than standing for the bound.
bool TangenteRefusee(double x) {
  const double arrondi = x - std::remainder(x, 1.0);  // nearest integer, ties to even
  if (!(arrondi >= -2147483648.0 && arrondi <= 2147483647.0)) return true;
  return RoundToLong(x) % 180 == 90;
}

Issue Tangente(double x, double f, double pi) {
  if (TangenteRefusee(x)) return {0, u"tangente ??"};
  return {f * std::tan((pi * x) / DemiTour)};
}

Issue Acos(double x, double f, double pi) {
  if (std::abs(x) > 1) return {0, u"angle ??"};
  if (x == 0) return {f * QuartDeTour};
  if (x == 1) return {0};
  if (x == -1) return {f * DemiTour};
  const double t = std::atan(std::sqrt(1 - std::pow(x, 2)) / x);
  // For a negative x, t is negative and the angle lies beyond the right angle.
  if (x > 0) return {((f * t) * DemiTour) / pi};
  return {f * (DemiTour + (t * DemiTour) / pi)};
}

Issue Asin(double x, double f, double pi) {
  if (std::abs(x) > 1) return {0, u"angle ??"};
  if (x == 1) return {f * QuartDeTour};
  if (x == -1) return {-(f * QuartDeTour)};
  const double t = std::atan(x / std::sqrt(1 - std::pow(x, 2)));
  return {((f * t) * DemiTour) / pi};
}

Issue Atan(double x, double f, double pi) {
  return {((f * std::atan(x)) * DemiTour) / pi};
}

struct Fonction {
  char16_t jeton;
  PositionsParNiveau Calculatrice::*position;
  ParNiveau Calculatrice::*facteur;
  Issue (*calcule)(double x, double f, double pi);
  bool trigonometrique;
};

// In the order they are applied.
constexpr std::array<Fonction, 7> Fonctions = {{
    {jeton::Racine, &Calculatrice::PositionRacine, &Calculatrice::FacteurRacine, Racine, false},
    {jeton::Cosinus, &Calculatrice::PositionCosinus, &Calculatrice::FacteurCosinus, Cosinus, true},
    {jeton::Sinus, &Calculatrice::PositionSinus, &Calculatrice::FacteurSinus, Sinus, true},
    {jeton::Tangente, &Calculatrice::PositionTangente, &Calculatrice::FacteurTangente, Tangente,
     true},
    {jeton::Acos, &Calculatrice::PositionAcos, &Calculatrice::FacteurAcos, Acos, true},
    {jeton::Asin, &Calculatrice::PositionAsin, &Calculatrice::FacteurAsin, Asin, true},
    {jeton::Atan, &Calculatrice::PositionAtan, &Calculatrice::FacteurAtan, Atan, true},
}};

enum Indice { IRacine, ICosinus, ISinus, ITangente, IAcos, IAsin, IAtan };

// The common frame: on success the result replaces Valeur, its texts are written (through the
// scan's writing when there is a scan) and the function no longer waits; on an error Valeur
// and the position stay as they were.
void Applique(Calculatrice& c, const Fonction& f, Balayage* b) {
  const auto n = static_cast<std::size_t>(c.Niveau);
  const Issue issue = f.calcule(c.Valeur, (c.*f.facteur)[n], c.Pi);
  if (issue.erreur) {
    if (b)
      SignaleErreur(*b, issue.erreur);
    else
      SignaleErreur(c, issue.erreur);
    return;
  }
  c.Valeur = issue.valeur;
  if (b)
    EcritValeur(*b);
  else
    c.ActualiseValeursaffichées();
  (c.*f.position)[n] = 0;
}

}  // namespace

bool EtapeFonction(Balayage& b, char16_t jeton) {
  Calculatrice& c = b.c;
  for (const Fonction& f : Fonctions) {
    if (f.jeton != jeton) continue;
    TextesRemplaces(b);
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
  for (const Fonction& f : Fonctions) {
    const int p = (c.*f.position)[static_cast<std::size_t>(c.Niveau)];
    if (p > 0 && p < b.position) Applique(c, f, &b);
  }
}

bool TrigonometrieEnAttente(const Calculatrice& c) {
  for (const Fonction& f : Fonctions) {
    if (f.trigonometrique && (c.*f.position)[static_cast<std::size_t>(c.Niveau)] != 0) return true;
  }
  return false;
}

}  // namespace evaluation

using evaluation::Applique;
using evaluation::Fonctions;

void Calculatrice::CalculerRacineCarrée() {
  Applique(*this, Fonctions[evaluation::IRacine], nullptr);
}
void Calculatrice::CalculerCosinus() {
  Applique(*this, Fonctions[evaluation::ICosinus], nullptr);
}
void Calculatrice::CalculerSinus() {
  Applique(*this, Fonctions[evaluation::ISinus], nullptr);
}
void Calculatrice::CalculerTangente() {
  Applique(*this, Fonctions[evaluation::ITangente], nullptr);
}
void Calculatrice::CalculerAcos() {
  Applique(*this, Fonctions[evaluation::IAcos], nullptr);
}
void Calculatrice::CalculerAsin() {
  Applique(*this, Fonctions[evaluation::IAsin], nullptr);
}
void Calculatrice::CalculerAtan() {
  Applique(*this, Fonctions[evaluation::IAtan], nullptr);
}

}  // namespace tabrelle
