// Temporary: replaced by the sequence display.
#include "core/calculatrice.h"
namespace tabrelle {
void Calculatrice::AfficheSéquence() {}
}  // namespace tabrelle
