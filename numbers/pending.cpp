// Temporary: replaced by the number writers and the result display.
#include "core/calculatrice.h"
namespace tabrelle {
void Calculatrice::ActualiseEcran() {}
void Calculatrice::ActualiseValeursaffichées() {}
Texte Calculatrice::EcritDoubleChaine(double) { return u"0"; }
Texte Calculatrice::EcritScientDoubleChaine(double) { return u"0"; }
Texte Calculatrice::EcritExpDoubleChaine(double) { return u"0"; }
}  // namespace tabrelle
