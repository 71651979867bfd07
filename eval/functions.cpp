// The seven prefix functions: recorded at their token, applied when their argument ends.
#include <array>
#include <cmath>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"
#include "numbers/affichage.h"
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
  Issue (*calcule)(double x, double f, double pi);
};

// By fonction::Index, the order they are applied in.
constexpr std::array<Fonction, fonction::Nombre> Fonctions = {{
    {jeton::Racine, Racine},
    {jeton::Cosinus, Cosinus},
    {jeton::Sinus, Sinus},
    {jeton::Tangente, Tangente},
    {jeton::Acos, Acos},
    {jeton::Asin, Asin},
    {jeton::Atan, Atan},
}};

FonctionEnAttente& Attente(Calculatrice& c, int f) {
  return c.EnAttente[static_cast<std::size_t>(c.Niveau)][static_cast<std::size_t>(f)];
}

// The common frame: on success the result replaces Valeur, its texts are written (through the
// scan's writing when there is a scan) and the function no longer waits; on an error Valeur
// and the position stay as they were.
void Applique(Calculatrice& c, int indice, Balayage* b) {
  FonctionEnAttente& attente = Attente(c, indice);
  const Issue issue =
      Fonctions[static_cast<std::size_t>(indice)].calcule(c.Valeur, attente.Facteur, c.Pi);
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
    NoteValeursAffichees(c, ActualiseValeursaffichées(c.Valeur));
  attente.Position = 0;
}

}  // namespace

bool EtapeFonction(Balayage& b, char16_t jeton) {
  Calculatrice& c = b.c;
  for (int f = 0; f < fonction::Nombre; ++f) {
    if (Fonctions[static_cast<std::size_t>(f)].jeton != jeton) continue;
    TextesRemplaces(b);
    FonctionEnAttente& attente = Attente(c, f);
    // A number typed just before the token multiplies the result.
    attente.Facteur = c.SaisieNombre.empty() ? 1 : LitValeur(c.SaisieNombre);
    c.SaisieNombre.clear();
    c.Valeur = 0;
    c.ChaineDecimale = u"0";
    c.ChaineMantisse = u"0";
    c.ChaineExposant.clear();
    c.SaisieEnCours = true;
    attente.Position = b.position;
    return true;
  }
  return false;
}

void AppliqueFonctionsEnAttente(Balayage& b) {
  Calculatrice& c = b.c;
  // After an error (an exponent just applied may have left the writable range) a result would
  // be written over the message while the keypad stays locked.
  if (c.Erreur) return;
  for (int f = 0; f < fonction::Nombre; ++f) {
    const int p = Attente(c, f).Position;
    if (p > 0 && p < b.position) Applique(c, f, &b);
  }
}

bool TrigonometrieEnAttente(const Calculatrice& c) {
  const auto& attentes = c.EnAttente[static_cast<std::size_t>(c.Niveau)];
  for (int f = 0; f < fonction::Nombre; ++f)
    if (fonction::Trigonometrique(f) && attentes[static_cast<std::size_t>(f)].Position != 0)
      return true;
  return false;
}

}  // namespace evaluation

using evaluation::Applique;

void Calculatrice::CalculerRacineCarrée() {
  Applique(*this, fonction::Racine, nullptr);
}
void Calculatrice::CalculerCosinus() {
  Applique(*this, fonction::Cosinus, nullptr);
}
void Calculatrice::CalculerSinus() {
  Applique(*this, fonction::Sinus, nullptr);
}
void Calculatrice::CalculerTangente() {
  Applique(*this, fonction::Tangente, nullptr);
}
void Calculatrice::CalculerAcos() {
  Applique(*this, fonction::Acos, nullptr);
}
void Calculatrice::CalculerAsin() {
  Applique(*this, fonction::Asin, nullptr);
}
void Calculatrice::CalculerAtan() {
  Applique(*this, fonction::Atan, nullptr);
}

}  // namespace tabrelle
