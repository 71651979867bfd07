// The digits, the decimal comma and ×10^: they keep each typed number well formed.
#include "core/sequence_format.h"
#include "entry/frappe.h"

namespace tabrelle::saisie {

// No digit is glued to a finished value, and an exponent stops at two significant digits.
void EtapeChiffre(Frappe& f) {
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseChiffre)) f.Refuse(RaisonRefus::ChiffreApresValeur);
    if (LimiteExposant(f.c)) f.Refuse(RaisonRefus::ExposantComplet);
  }
  f.Ajoute();
}

// As the other digits, and a number never starts with two zeros.
void EtapeZero(Frappe& f) {
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseChiffre)) f.Refuse(RaisonRefus::ChiffreApresValeur);
    if (f.c.SaisieNombre == u"0") f.Refuse(RaisonRefus::DeuxZeros);
    if (LimiteExposant(f.c)) f.Refuse(RaisonRefus::ExposantComplet);
  }
  f.Ajoute();
}

// One comma per mantissa being typed; none in an exponent, none in a constant's operand,
// which is a whole number.
void EtapeVirgule(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (c.ExposantAttendu || c.SaisieExposant) f.Refuse(RaisonRefus::VirguleExposant);
  if (c.SaisieNombre.find(u'.') != Texte::npos) f.Refuse(RaisonRefus::VirguleEnTrop);
  if (f.Vide() || c.SaisieNombre.empty() || f.DernierDans(classe::RefuseVirgule) ||
      !c.SaisieEnCours)
    f.Refuse(RaisonRefus::VirguleSansNombre);
  f.Ajoute();
}

// A power of ten needs a non-zero mantissa being typed.
void EtapeExposant(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (c.ExposantAttendu || c.SaisieExposant) f.Refuse(RaisonRefus::ExposantEnTrop);
  if (ValeurSaisie(c) == 0 || !c.SaisieEnCours) f.Refuse(RaisonRefus::ExposantSansMantisse);
  f.Ajoute();
}

}  // namespace tabrelle::saisie
