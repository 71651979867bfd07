// Min, M+, RM, the correction key and AC.
#include "core/sequence_format.h"
#include "entry/frappe.h"

namespace tabrelle::saisie {

// Min and M+ take the number being typed, a value the panel shows as typed, or the result of
// a finished calculation; never an intermediate result.
void EtapeMemoire(Frappe& f) {
  const Calculatrice& c = f.c;
  if (!f.Vide()) {
    if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
    if (c.ExposantAttendu || (c.SaisieExposant && (LimiteExposant(c) || c.SaisieNombre == u"-")))
      f.Refuse(RaisonRefus::ExposantEnCours);
    // The functions of the class, still waiting for their argument.
    if (f.DernierDans(u"ÖcstCST")) f.Refuse(RaisonRefus::FonctionSansArgument);
    const bool resultatIntermediaire = !f.DernierEst(jeton::Egal) && c.ResultatAffiche();
    if (f.DernierDans(classe::RefuseMemoire) || resultatIntermediaire)
      f.Refuse(RaisonRefus::MemoireRefusee);
  }
  f.Ajoute();
}

// A recalled value may not follow another value.
void EtapeRappel(Frappe& f) {
  const Calculatrice& c = f.c;
  if (!f.Vide()) {
    if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
    if (c.ExposantAttendu || c.SaisieExposant) f.Refuse(RaisonRefus::ExposantEnCours);
    if (f.DernierDans(classe::RefuseRappel)) f.Refuse(RaisonRefus::RappelApresValeur);
  }
  f.Ajoute();
}

// Removes one token; in constant mode only a digit or comma typed after the prefix.
void EtapeCorrection(Frappe& f) {
  Calculatrice& c = f.c;
  if (c.ModeConstant) {
    if (!f.DernierDans(classe::Chiffres)) f.Refuse(RaisonRefus::CorrectionConstante);
  } else if (f.Vide()) {
    f.Refuse(RaisonRefus::RienACorriger);
  }
  if (f.Acceptee()) c.Sequence.pop_back();
}

void EtapeEffacement(Frappe& f) {
  f.c.Initialisation();
}

}  // namespace tabrelle::saisie
