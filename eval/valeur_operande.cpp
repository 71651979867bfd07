// The value of an operand text, for the constant of a constant calculation.
#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"

namespace tabrelle {

// A scratch calculator evaluates the operand closed by "=": the whole state of the calculation,
// and of the controls only the labels that the evaluation reads and writes (the writing mode,
// the memory indicator, the result labels); none of the real controls is touched, nothing is
// drawn, and the keys and the drawing are not copied.
double Calculatrice::ValeurOperande(const Texte& operande) const {
  Calculatrice brouillon(Mesure(), Screen);
  static_cast<EtatCalcul&>(brouillon) = *this;
  brouillon.LblEcran = LblEcran;
  brouillon.Label1 = Label1;
  brouillon.Sequence = operande + jeton::Egal;
  brouillon.ModeConstant = false;
  evaluation::Evalue(brouillon);
  return brouillon.Valeur;
}

}  // namespace tabrelle
