/*
 * Carries number writings to the calculator's displays. The Note functions record a writing's side
 * effects (the error flag, the approximation sign, the visibility of the power of ten) and keep
 * the three result strings. ActualiseEcran then redraws from that state: an exponent being typed
 * comes first, then a number being typed, else the kept strings.
 */
#include <utility>

#include "core/calculatrice.h"
#include "numbers/affichage.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {

// Erreur is set whatever the mode, but the controls change only for a writing of the current mode,
// and an empty optional leaves its control as it was. The reference returned lives no longer than
// `ecrit`.
const Texte& NoteEcriture(Calculatrice& c, const EcritureNombre& ecrit) {
  if (ecrit.horsEchelle) c.Erreur = true;
  if (ecrit.scientifique != c.ModeScientifique()) return ecrit.texte;
  if (ecrit.approchee) c.SigneApproximation().Visible = *ecrit.approchee;
  if (ecrit.puissance) {
    c.EcranFoisDix().Visible = *ecrit.puissance;
    c.EcranExposant().Visible = *ecrit.puissance;
  }
  return ecrit.texte;
}

// Where two writings of the current mode set the same control, the later one wins.
void NoteDrapeaux(Calculatrice& c, const ValeursAffichees& valeurs) {
  NoteEcriture(c, valeurs.decimale);
  NoteEcriture(c, valeurs.mantisse);
  NoteEcriture(c, valeurs.exposant);
}

void NoteValeursAffichees(Calculatrice& c, ValeursAffichees valeurs) {
  NoteDrapeaux(c, valeurs);
  c.ChaineDecimale = std::move(valeurs.decimale.texte);
  c.ChaineMantisse = std::move(valeurs.mantisse.texte);
  c.ChaineExposant = std::move(valeurs.exposant.texte);
}

void Calculatrice::ActualiseEcran() {
  const bool scientifique = ModeScientifique();
  EcranDecimal().Visible = !scientifique;
  EcranMantisse().Visible = scientifique;
  EcranFoisDix().Visible = false;
  EcranExposant().Visible = false;

  if (ExposantAttendu || SaisieExposant) {
    // The mantissa keeps the caption it had; the exponent is shown as typed.
    EcranMantisse().Alignment = 1;
    EcranFoisDix().Visible = true;
    EcranExposant().Visible = true;
    EcranExposant().Caption = SaisieNombre;
    return;
  }

  if (SaisieEnCours) {
    // A typed number is shown in decimal writing in both modes.
    NoteResultatAffiche(false);
    EcranMantisse().Alignment = 0;
    const double saisie = LitValeur(SaisieNombre);
    Texte t = NoteEcriture(*this, EcritDoubleChaine(saisie));
    // Typed "5." reads as a plain number, so the separator is put back to show "5,".
    if (!SaisieNombre.empty() && SaisieNombre.back() == u'.') t.push_back(u',');
    EcranDecimal().Caption = t;
    EcranMantisse().Caption = t;
    EcranExposant().Caption.clear();
    // NoteEcriture stands left of && so that it can set Erreur in decimal mode too.
    const bool puissance =
        NoteEcriture(*this, EcritExpDoubleChaine(saisie)) != u"0" && scientifique;
    EcranFoisDix().Visible = puissance;
    EcranExposant().Visible = puissance;
    // The sign shows whenever the caption does not read back as the number typed.
    const Texte& affiche = scientifique ? EcranMantisse().Caption : EcranDecimal().Caption;
    SigneApproximation().Visible = LitValeur(affiche) != saisie;
    return;
  }

  NoteResultatAffiche(true);
  EcranMantisse().Alignment = 1;
  EcranDecimal().Caption = ChaineDecimale;
  EcranMantisse().Caption = ChaineMantisse;
  // Both controls were hidden above, so an exponent of "0" shows the mantissa alone.
  if (scientifique && !Erreur && ChaineExposant != u"0" && !ChaineExposant.empty() &&
      ChaineMantisse != u"0") {
    EcranExposant().Caption = ChaineExposant;
    EcranFoisDix().Visible = true;
    EcranExposant().Visible = true;
  }
}

}  // namespace tabrelle
