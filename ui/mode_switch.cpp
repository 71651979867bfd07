#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "ui/layout.h"

namespace tabrelle {

// Only the mode label switches the writing; the memory indicator and the approximation sign
// just give the focus back.
void Calculatrice::Label1_Click(int Index) {
  namespace d = disposition;
  if (Index == 0) {
    if (Label1[0].Tag == u"0" && !SaisieEnCours) {
      // A number being typed would change its meaning under the other writing.
      Label1[0].Caption = u"Écriture scientifique";
      Label1[0].Tag = u"1";
      Touche[33].Caption = Texte(d::CaptionEntreeScientifique);
      Touche[33].Left = d::EntreeScientifiqueLeft;
      Touche[33].Width = d::EntreeScientifiqueWidth;
      Touche[32].Visible = true;
    } else if (Label1[0].Tag == u"1" && Sequence.find(jeton::Exposant) == Texte::npos) {
      // A power of ten in the sequence cannot be shown in decimal writing.
      Label1[0].Caption = u"Écriture décimale";
      Label1[0].Tag = u"0";
      Touche[32].Visible = false;
      Touche[33].Left = d::EntreeDecimaleLeft;
      Touche[33].Width = d::EntreeDecimaleWidth;
      Touche[33].Caption = Texte(d::CaptionEntreeDecimale);
    }
    ActualiseEcran();
  }
  Focus = u"PictFocus";
}

}  // namespace tabrelle
