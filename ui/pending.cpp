// Temporary: replaced by the window's presentation logic.
#include "core/calculatrice.h"
namespace tabrelle {
void Calculatrice::Form_Load() {}
void Calculatrice::Form_KeyUp(int, int) {}
void Calculatrice::Label1_Click(int) {}
void Calculatrice::Picture1_Click(int) {}
void Calculatrice::Aide_Click() {}
void Calculatrice::AfficheSéquence() {}
void Calculatrice::FermerAide() {}
void Calculatrice::OuvrirAide() {}
}  // namespace tabrelle
