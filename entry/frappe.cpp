/*
 * Appends accepted tokens to the sequence and answers the key steps' questions about the typed
 * number, its exponent and the waiting functions.
 */
#include "entry/frappe.h"

#include "core/sequence_format.h"
#include "numbers/lit_valeur.h"

namespace tabrelle::saisie {

void Frappe::Ajoute(char16_t t) {
  if (!acceptee_) return;
  if (c.Sequence.size() >= LongueurMaxSequence) {
    Refuse(RaisonRefus::LongueurMaximale);
    return;
  }
  c.Sequence.push_back(t);
}

RaisonRefus RaisonApresOperateur(char16_t dernier) {
  switch (dernier) {
    case jeton::Ouvrante:
      return RaisonRefus::OperateurApresOuvrante;
    case jeton::Racine:
      return RaisonRefus::FonctionSansArgument;
    default:
      return RaisonRefus::OperateurApresOperateur;
  }
}

double ValeurSaisie(const Calculatrice& c) {
  return LitValeur(c.SaisieNombre);
}

// Judged by value, not by length: "05" is worth 5 and still takes a digit, "12" and "-12" do not.
bool LimiteExposant(const Calculatrice& c) {
  if (!c.SaisieExposant) return false;
  const double v = ValeurSaisie(c);
  return v >= 10 || v <= -10;
}

bool SigneExposantSeul(const Calculatrice& c) {
  return c.SaisieExposant && c.SaisieNombre == u"-";
}

bool FonctionEnAttente(const Calculatrice& c) {
  // Positions count from 1, as EtapeSoustraction compares them with the sequence's length; 0 means
  // nothing waits.
  for (const auto& attente : c.EnAttente[static_cast<std::size_t>(c.Niveau)])
    if (attente.Position > 0) return true;
  return false;
}

}  // namespace tabrelle::saisie
