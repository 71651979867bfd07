#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "ui/layout.h"

namespace tabrelle {

// Only the mode label switches the writing; the memory indicator and the approximation sign
// just give the focus back.
void Calculatrice::Label1_Click(int Index) {
  namespace d = disposition;
  if (Index == 0) {
    if (!ModeScientifique() && !SaisieEnCours) {
      // A number being typed would change its meaning under the other writing.
      LibelleMode().Caption = u"Écriture scientifique";
      NoteModeScientifique(true);
      Cle(touche::Egal).Caption = Texte(d::CaptionEntreeScientifique);
      Cle(touche::Egal).Left = d::EntreeScientifiqueLeft;
      Cle(touche::Egal).Width = d::EntreeScientifiqueWidth;
      Cle(touche::Exposant).Visible = true;
    } else if (ModeScientifique() && Sequence.find(jeton::Exposant) == Texte::npos) {
      // A power of ten in the sequence cannot be shown in decimal writing.
      LibelleMode().Caption = u"Écriture décimale";
      NoteModeScientifique(false);
      Cle(touche::Exposant).Visible = false;
      Cle(touche::Egal).Left = d::EntreeDecimaleLeft;
      Cle(touche::Egal).Width = d::EntreeDecimaleWidth;
      Cle(touche::Egal).Caption = Texte(d::CaptionEntreeDecimale);
    }
    ActualiseEcran();
  }
  Focus = u"PictFocus";
}

}  // namespace tabrelle
