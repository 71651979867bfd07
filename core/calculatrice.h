// The calculator: the state of one calculation (EtatCalcul), the model of the window's
// controls (EtatControles), and the procedures that work on both. The procedures are split across
// the subsystem folders:
//   core/    constructor, Initialisation
//   entry/   the key steps
//   eval/    ExécuteSéquence, the operand tokens and the functions
//   numbers/ the number writers and the result display
//   ui/      Form_Load, Touche_Click, AfficheSéquence, Form_KeyUp, the help panel and the mode
//            switch
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/etat_calcul.h"
#include "core/etat_controles.h"
#include "core/touches.h"
#include "platform/toolkit.h"

namespace tabrelle {

class Calculatrice : public EtatCalcul, public EtatControles {
 public:
  // `mesure` must outlive the calculator. The constructor gives the controls their design
  // values; Form_Load then runs as the window loads.
  explicit Calculatrice(const MesureTexte& mesure, EcranSysteme ecran = {});

  // ---- Events --------------------------------------------------------------------------
  void Form_Load();
  void Touche_Click(int Index);
  void Form_KeyUp(int KeyCode, int Shift);
  void Label1_Click(int Index);
  void Picture1_Click(int Index);
  void Aide_Click();

  // ---- Procedures ----------------------------------------------------------------------
  void Initialisation();
  // Evaluates the sequence, drawing nothing; an empty one is the initialisation, which shows
  // its state itself.
  void ExécuteSéquence();
  // ExécuteSéquence, then the sequence panel and the result panel drawn from the new state.
  void ExécuteEtAffiche();
  void AfficheSéquence();
  void ActualiseEcran();
  void FermerAide();
  void OuvrirAide();

  // Operand steps and functions of the evaluation.
  void CalculerFinSaisieExposant();
  void CalculerRacineCarrée();
  void CalculerCosinus();
  void CalculerSinus();
  void CalculerTangente();
  void CalculerAcos();
  void CalculerAsin();
  void CalculerAtan();

  // The value of `operande` as the evaluation computes it, as if "=" followed it; the state
  // of the calculator is left untouched. Used for the operand of a constant.
  double ValeurOperande(const Texte& operande) const;

  // Starts a calculation afresh from the memory and answer as they stand now.
  void NoteDepart();
  // Takes the memory and answer back to where the calculation started.
  void RepartDuDepart();
  // A new calculation that begins with the previous answer: the sequence "A".
  void RepartDeLaReponse();

  const MesureTexte& Mesure() const { return *mesure_; }

 private:
  const MesureTexte* mesure_;
};

}  // namespace tabrelle
