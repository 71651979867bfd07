// The key handler: the key's step, the evaluation, then the drawing of what it leaves.
#include "core/calculatrice.h"
#include "entry/touche.h"

namespace tabrelle {

void Calculatrice::ExécuteEtAffiche() {
  ExécuteSéquence();
  if (Sequence.empty()) return;
  AfficheSéquence();
  ActualiseEcran();
}

void Calculatrice::Touche_Click(int Index) {
  if (!saisie::AppliqueTouche(*this, Index)) return;
  ExécuteEtAffiche();
  Focus = u"PictFocus";
}

}  // namespace tabrelle
