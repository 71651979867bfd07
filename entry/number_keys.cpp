// The digits, the decimal comma and ×10^: they keep each typed number well formed.
#include "core/sequence_format.h"
#include "entry/frappe.h"

namespace tabrelle::saisie {

// No digit is glued to a finished value, and an exponent stops at two significant digits.
void EtapeChiffre(Frappe& f) {
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseChiffre)) f.Refuse();
    if (LimiteExposant(f.c)) f.Refuse();
  }
  f.Ajoute();
}

// As the other digits, and a number never starts with two zeros.
void EtapeZero(Frappe& f) {
  if (!f.Vide()) {
    if (f.c.SaisieNombre == u"0" || f.DernierDans(classe::RefuseChiffre)) f.Refuse();
    if (LimiteExposant(f.c)) f.Refuse();
  }
  f.Ajoute();
}

// One comma per mantissa being typed; none in an exponent, none in a constant's operand,
// which is a whole number.
void EtapeVirgule(Frappe& f) {
  const Calculatrice& c = f.c;
  if (f.Vide() || c.SaisieNombre.empty() || f.DernierDans(classe::RefuseVirgule)) f.Refuse();
  if (c.SaisieNombre.find(u'.') != Texte::npos || c.ExposantAttendu || c.SaisieExposant ||
      !c.SaisieEnCours || c.ModeConstant)
    f.Refuse();
  f.Ajoute();
}

// A power of ten needs a non-zero mantissa being typed.
void EtapeExposant(Frappe& f) {
  const Calculatrice& c = f.c;
  if (ValeurSaisie(c) == 0 || c.ExposantAttendu || c.SaisieExposant || !c.SaisieEnCours ||
      c.ModeConstant)
    f.Refuse();
  f.Ajoute();
}

}  // namespace tabrelle::saisie
