// Temporary: replaced by the evaluator.
#include "core/calculatrice.h"
namespace tabrelle {
// The bodies are empty, so a call leaves Valeur, the texts and Erreur as they were.
void Calculatrice::ExécuteSéquence() {}
void Calculatrice::CalculerFinSaisieExposant() {}
void Calculatrice::CalculerRacineCarrée() {}
void Calculatrice::CalculerCosinus() {}
void Calculatrice::CalculerSinus() {}
void Calculatrice::CalculerTangente() {}
void Calculatrice::CalculerAcos() {}
void Calculatrice::CalculerAsin() {}
void Calculatrice::CalculerAtan() {}
}  // namespace tabrelle
namespace tabrelle {
// The text is not read: whatever the operand, the result is 0.
double Calculatrice::ValeurOperande(const Texte&) const { return 0; }
}  // namespace tabrelle
