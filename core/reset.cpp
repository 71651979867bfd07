#include "core/calculatrice.h"
#include "core/sequence_format.h"

namespace tabrelle {

void Calculatrice::Initialisation() {
  DebutAffichage = 1;
  Sequence.clear();
  Picture1[1].Cls();
  OublieDefilement();
  MontreDefilement(false);
  Label1[2].Visible = false;
  LblEcran[0].Alignment = 1;
  LblEcran[0].Caption = u"0";
  LblEcran[1].Alignment = 1;
  LblEcran[1].Caption = u"0";
  LblEcran[2].Visible = false;
  LblEcran[3].Visible = false;
  LblEcran[0].Visible = !ModeScientifique();
  LblEcran[1].Visible = ModeScientifique();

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

void Calculatrice::NoteDepart() {
  ++DepartsNotes;
  Depart.Memoire = Memoire;
  Depart.MemoireDecimale = MemoireDecimale;
  Depart.MemoireMantisse = MemoireMantisse;
  Depart.MemoireExposant = MemoireExposant;
  Depart.IndicateurMemoire = IndicateurMemoire();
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
  Label1[1].Visible = Depart.IndicateurMemoire;
  Reponse = Depart.Reponse;
}

}  // namespace tabrelle
