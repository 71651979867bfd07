// The operations, the parentheses, the functions, the powers and π.
#include "core/sequence_format.h"
#include "entry/frappe.h"

namespace tabrelle::saisie {

namespace {

bool ExposantEnCours(const Calculatrice& c) {
  return c.ExposantAttendu || c.SaisieExposant;
}

}  // namespace

// One function may wait at each level; nested functions go through parentheses.
void EtapeFonction(Frappe& f) {
  const Calculatrice& c = f.c;
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseFonction)) f.Refuse();
    if (FonctionEnAttente(c)) f.Refuse();
  }
  if (ExposantEnCours(c) || c.ModeConstant) f.Refuse();
  f.Ajoute();
}

// x² and x³ need a value just before them.
void EtapePuissance(Frappe& f) {
  const Calculatrice& c = f.c;
  if (f.DernierDans(classe::RefusePuissance)) f.Refuse();
  if (f.Vide() || ExposantEnCours(c) || c.ModeConstant) f.Refuse();
  f.Ajoute();
}

void EtapePi(Frappe& f) {
  const Calculatrice& c = f.c;
  if (f.DernierDans(classe::RefuseChiffre)) f.Refuse();
  if (ExposantEnCours(c) || c.ModeConstant) f.Refuse();
  f.Ajoute();
}

void EtapeOuvrante(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.Niveau + 1 > NiveauMax || ExposantEnCours(c) || c.ModeConstant ||
      f.DernierDans(classe::RefuseOuvrante))
    f.Refuse();
  f.Ajoute();
}

void EtapeFermante(Frappe& f) {
  const Calculatrice& c = f.c;
  if (SigneExposantSeul(c) || c.ExposantAttendu || c.Niveau == 0 || c.ModeConstant) {
    f.Refuse();
    return;
  }
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseFermante)) f.Refuse();
    // A function of this level still without its argument.
    const bool sansArgument = c.SaisieNombre.empty() || c.SaisieNombre == u"-";
    if (sansArgument && FonctionEnAttente(c)) f.Refuse();
  }
  f.Ajoute();
}

// ×, ÷ and +. Pressed right after the same token, when it is the only one of its kind, the
// key turns the sequence into a constant calculation instead.
void EtapeOperateur(Frappe& f) {
  const Calculatrice& c = f.c;
  if (f.DernierDans(classe::RefuseOperateur)) f.Refuse();
  if (SigneExposantSeul(c) || c.ExposantAttendu || f.Vide() || c.ModeConstant) {
    f.Refuse();
    return;
  }
  const auto premier = c.Sequence.find(f.jeton);
  if (premier == Texte::npos || premier + 1 < c.Sequence.size()) {
    f.Ajoute();
    return;
  }
  EssaieConstante(f);
}

// The subtraction, or the sign of an exponent or of a trigonometric function's argument.
void EtapeSoustraction(Frappe& f) {
  const Calculatrice& c = f.c;
  if (f.DernierDans(classe::RefuseSoustraction)) f.Refuse();
  if (c.SaisieNombre.empty() && c.ExposantAttendu) {
    f.Ajoute(jeton::Signe);
    return;
  }
  if (SigneExposantSeul(c) || c.ModeConstant) f.Refuse();
  if (!f.Acceptee()) return;
  if (f.Vide()) {
    f.Ajoute(jeton::Soustraction);
    return;
  }
  const int n = c.Niveau;
  const auto longueur = static_cast<int>(c.Sequence.size());
  const bool apresTrigonometrie =
      c.PositionCosinus[n] == longueur || c.PositionSinus[n] == longueur ||
      c.PositionTangente[n] == longueur || c.PositionAcos[n] == longueur ||
      c.PositionAsin[n] == longueur || c.PositionAtan[n] == longueur;
  f.Ajoute(apresTrigonometrie ? jeton::Signe : jeton::Soustraction);
}

}  // namespace tabrelle::saisie
