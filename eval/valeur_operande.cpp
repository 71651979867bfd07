// The value of an operand text, for the constant of a constant calculation.
#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"

namespace tabrelle {

// A scratch copy of the calculator evaluates the operand closed by "=": the same memory,
// answer and display mode, and none of the real controls touched. Nothing is drawn.
double Calculatrice::ValeurOperande(const Texte& operande) const {
  Calculatrice brouillon(*this);
  brouillon.Sequence = operande + jeton::Egal;
  brouillon.ModeConstant = false;
  evaluation::Evalue(brouillon);
  return brouillon.Valeur;
}

}  // namespace tabrelle
