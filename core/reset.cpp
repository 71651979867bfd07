/*
 * Brings the calculator back to a known start. Initialisation empties the sequence, the display
 * and the typing state but assigns neither the memory nor Ans, which NoteDepart then copies into
 * Depart. RepartDuDepart puts that copy back, undoing later changes to both while the sequence
 * stays as it is.
 */
#include "core/calculatrice.h"
#include "core/sequence_format.h"

namespace tabrelle {

void Calculatrice::Initialisation() {
  DebutAffichage = 1;
  Sequence.clear();
  PanneauSequence().Cls();
  OublieDefilement();
  MontreDefilement(false);
  SigneApproximation().Visible = false;
  NoteResultatAffiche(true);
  EcranDecimal().Caption = u"0";
  EcranMantisse().Alignment = 1;
  EcranMantisse().Caption = u"0";
  EcranFoisDix().Visible = false;
  EcranExposant().Visible = false;
  // Both screens were set to zero above; the mode leaves just one of them visible.
  EcranDecimal().Visible = !ModeScientifique();
  EcranMantisse().Visible = ModeScientifique();

  Constante = 0;
  Valeur = 0;
  ModeConstant = false;
  LongueurPrefixe = 0;
  TraceRefus = {};
  ChaineDecimale = u"0";
  ChaineMantisse = u"0";
  ChaineExposant.clear();
  SaisieEnCours = false;
  SaisieNombre.clear();
  Erreur = false;
  ExposantAttendu = false;
  SaisieExposant = false;
  Niveau = 0;
  NoteDepart();
  ActualiseEcran();
}

// Call it once the memory and Reponse hold what the calculation starts from: each call overwrites
// the copy RepartDuDepart returns to.
void Calculatrice::NoteDepart() {
  ++DepartsNotes;
  Depart.Memoire = Memoire;
  Depart.MemoireDecimale = MemoireDecimale;
  Depart.MemoireMantisse = MemoireMantisse;
  Depart.MemoireExposant = MemoireExposant;
  Depart.IndicateurMemoire = MemoireIndiquee();
  Depart.Reponse = Reponse;
}

void Calculatrice::RepartDeLaReponse() {
  Sequence.assign(1, jeton::Ans);
  NoteDepart();
}

void Calculatrice::RepartDuDepart() {
  Memoire = Depart.Memoire;
  MemoireDecimale = Depart.MemoireDecimale;
  MemoireMantisse = Depart.MemoireMantisse;
  MemoireExposant = Depart.MemoireExposant;
  IndicateurMemoire().Visible = Depart.IndicateurMemoire;
  Reponse = Depart.Reponse;
}

}  // namespace tabrelle
