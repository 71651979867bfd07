// One key press as the key steps see it: the calculator, the key's token and whether the key
// is still accepted. Shared by the key steps of this folder only.
#pragma once

#include <string_view>

#include "core/calculatrice.h"
#include "core/sequence_format.h"

namespace tabrelle::saisie {

class Frappe {
 public:
  Frappe(Calculatrice& calc, char16_t jeton) : c(calc), jeton(jeton) {}

  Calculatrice& c;
  const char16_t jeton;  // the token the key writes; 0 for keys that write none

  bool Acceptee() const { return acceptee_; }
  RaisonRefus Raison() const { return raison_; }
  // Once refused, a key stays refused for the rest of the press, for the first reason found.
  void Refuse(RaisonRefus raison) {
    if (acceptee_) raison_ = raison;
    acceptee_ = false;
  }
  // The constant step replaces whatever the operator's own tests found.
  void RefusePour(RaisonRefus raison) {
    acceptee_ = false;
    raison_ = raison;
  }

  bool Vide() const { return c.Sequence.empty(); }
  // The last token is one of `classe`; false on an empty sequence, which the steps test
  // on their own.
  bool DernierDans(std::u16string_view classe) const {
    return !Vide() && DansClasse(c.Sequence.back(), classe);
  }
  bool DernierEst(char16_t t) const { return !Vide() && c.Sequence.back() == t; }

  // Appends `t` if the key is still accepted. A sequence already at its maximum length
  // takes nothing more: the key is refused instead.
  void Ajoute(char16_t t);
  void Ajoute() { Ajoute(jeton); }

 private:
  bool acceptee_ = true;
  RaisonRefus raison_ = RaisonRefus::Aucune;
};

// The reason for a refusal after the last token, an operator or a sign of a class test.
RaisonRefus RaisonApresOperateur(char16_t dernier);

// Tests on what the last evaluation left.
double ValeurSaisie(const Calculatrice& c);     // SaisieNombre as a number; "" and "-" are 0
bool LimiteExposant(const Calculatrice& c);     // the exponent typed has two significant digits
bool SigneExposantSeul(const Calculatrice& c);  // "-" typed after ×10^, no digit yet
bool FonctionEnAttente(const Calculatrice& c);  // a function waits at the current level

// The key steps, one per kind of key.
void EtapeChiffre(Frappe& f);
void EtapeZero(Frappe& f);
void EtapeVirgule(Frappe& f);
void EtapeExposant(Frappe& f);

void EtapeFonction(Frappe& f);
void EtapePuissance(Frappe& f);
void EtapePi(Frappe& f);
void EtapeOuvrante(Frappe& f);
void EtapeFermante(Frappe& f);
void EtapeOperateur(Frappe& f);  // ×, ÷ and +
void EtapeSoustraction(Frappe& f);

void EtapeEgal(Frappe& f);
// Reached from ×, ÷ or + when the sequence ends with the key's token and holds no other:
// forms the constant prefix when the test passes. The key stays refused either way.
void EssaieConstante(Frappe& f);
// The step after "=" in constant mode: back to the prefix as it was formed.
void RameneAuPrefixe(Calculatrice& c);

void EtapeMemoire(Frappe& f);  // Min and M+
void EtapeRappel(Frappe& f);   // RM
void EtapeCorrection(Frappe& f);
void EtapeEffacement(Frappe& f);

}  // namespace tabrelle::saisie
