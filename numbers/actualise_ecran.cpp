#include "core/calculatrice.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {

void Calculatrice::ActualiseEcran() {
  const bool scientifique = ModeScientifique();
  LblEcran[0].Visible = !scientifique;
  LblEcran[1].Visible = scientifique;
  LblEcran[2].Visible = false;
  LblEcran[3].Visible = false;

  if (ExposantAttendu || SaisieExposant) {
    // The mantissa keeps the caption it had; the exponent is shown as typed.
    LblEcran[1].Alignment = 1;
    LblEcran[2].Visible = true;
    LblEcran[3].Visible = true;
    LblEcran[3].Caption = SaisieNombre;
    return;
  }

  if (SaisieEnCours) {
    // A typed number is shown in decimal writing in both modes.
    LblEcran[0].Alignment = 0;
    LblEcran[1].Alignment = 0;
    const double saisie = LitValeur(SaisieNombre);
    Texte t = EcritDoubleChaine(saisie);
    if (!SaisieNombre.empty() && SaisieNombre.back() == u'.') t.push_back(u',');
    LblEcran[0].Caption = t;
    LblEcran[1].Caption = t;
    LblEcran[3].Caption.clear();
    const bool puissance = EcritExpDoubleChaine(saisie) != u"0" && scientifique;
    LblEcran[2].Visible = puissance;
    LblEcran[3].Visible = puissance;
    // The sign shows whenever the caption does not read back as the number typed.
    const Texte& affiche = scientifique ? LblEcran[1].Caption : LblEcran[0].Caption;
    Label1[2].Visible = LitValeur(affiche) != saisie;
    return;
  }

  LblEcran[0].Alignment = 1;
  LblEcran[1].Alignment = 1;
  LblEcran[0].Caption = ChaineDecimale;
  LblEcran[1].Caption = ChaineMantisse;
  if (scientifique && !Erreur && ChaineExposant != u"0" && !ChaineExposant.empty() &&
      ChaineMantisse != u"0") {
    LblEcran[3].Caption = ChaineExposant;
    LblEcran[2].Visible = true;
    LblEcran[3].Visible = true;
  }
}

}  // namespace tabrelle
