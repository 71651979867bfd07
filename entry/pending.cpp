// Temporary: replaced by the key handler.
#include "core/calculatrice.h"
namespace tabrelle {
void Calculatrice::Touche_Click(int) {}
}  // namespace tabrelle
