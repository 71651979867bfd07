// The model of the window's controls, and the properties the logic reads back from them.
#pragma once

#include <array>

#include "core/raison_refus.h"
#include "core/touches.h"
#include "platform/toolkit.h"

namespace tabrelle {

inline constexpr int NombreTouches = touche::Nombre;

struct EtatControles {
  Fenetre Form1;
  EcranSysteme Screen;
  std::array<Etiquette, 4> LblEcran;
  std::array<Etiquette, 3> Label1;  // mode label, memory indicator, approximation sign
  Etiquette LblAutorise;
  Etiquette Aide;
  std::array<Bouton, NombreTouches> Touche;
  std::array<Panneau, 2> Picture1;  // result panel, sequence panel
  Cadre Frame1;
  Texte Focus;  // name of the control that holds the keyboard focus
  PressePapiers Clipboard;
  // Keys refused so far: the window announces each refusal, even one that follows another.
  unsigned ToucheRefusees = 0;
  // Why the last key was refused; Aucune once a key is accepted.
  RaisonRefus Refus = RaisonRefus::Aucune;
  // The last key refused in the calculation under way, and why, so that the result can recall
  // it; kept until the next calculation begins.
  struct RefusDuCalcul {
    RaisonRefus raison = RaisonRefus::Aucune;
    int touche = -1;
    bool operator==(const RefusDuCalcul&) const = default;
  } TraceRefus;
  // Keys clicked so far and the last of them: the window says the result after ENT even when
  // it stays, and the error again after a key the lock stops.
  unsigned ToucheClics = 0;
  int DerniereTouche = -1;

  // ---- The controls by role ------------------------------------------------------------
  // The result panel: the value in decimal writing, the mantissa in scientific writing, its
  // " ×10" and its exponent.
  Etiquette& EcranDecimal() { return LblEcran[0]; }
  const Etiquette& EcranDecimal() const { return LblEcran[0]; }
  Etiquette& EcranMantisse() { return LblEcran[1]; }
  const Etiquette& EcranMantisse() const { return LblEcran[1]; }
  Etiquette& EcranFoisDix() { return LblEcran[2]; }
  const Etiquette& EcranFoisDix() const { return LblEcran[2]; }
  Etiquette& EcranExposant() { return LblEcran[3]; }
  const Etiquette& EcranExposant() const { return LblEcran[3]; }
  // The label of the writing in force, the memory indicator "M", the approximation sign.
  Etiquette& LibelleMode() { return Label1[0]; }
  const Etiquette& LibelleMode() const { return Label1[0]; }
  Etiquette& IndicateurMemoire() { return Label1[1]; }
  const Etiquette& IndicateurMemoire() const { return Label1[1]; }
  Etiquette& SigneApproximation() { return Label1[2]; }
  const Etiquette& SigneApproximation() const { return Label1[2]; }
  Panneau& PanneauResultat() { return Picture1[0]; }
  const Panneau& PanneauResultat() const { return Picture1[0]; }
  Panneau& PanneauSequence() { return Picture1[1]; }
  const Panneau& PanneauSequence() const { return Picture1[1]; }
  Bouton& Cle(touche::Index i) { return Touche[i]; }
  const Bouton& Cle(touche::Index i) const { return Touche[i]; }

  // ---- Flags, shown by the controls ------------------------------------------------------
  // The scientific writing is in force; Label1(0).Tag shows it, "1" ("0" for the decimal one).
  bool ModeScientifique() const { return scientifique_; }
  void NoteModeScientifique(bool scientifique) {
    scientifique_ = scientifique;
    LibelleMode().Tag = scientifique ? u"1" : u"0";
  }
  // The result panel shows a computed value, right-aligned, rather than the number being
  // typed, which stands left; LblEcran(0).Alignment shows it.
  bool ResultatAffiche() const { return resultatAffiche_; }
  void NoteResultatAffiche(bool resultat) {
    resultatAffiche_ = resultat;
    EcranDecimal().Alignment = resultat ? 1 : 0;
  }
  // A scroll key was pressed since the sequence was last drawn; its Tag shows it, "1".
  bool DefilementDemande() const { return defilementDemande_; }
  void NoteDefilement(touche::Index cle) {
    defilementDemande_ = true;
    Cle(cle).Tag = u"1";
  }
  void OublieDefilement() {
    defilementDemande_ = false;
    Cle(touche::DefileArriere).Tag = u"0";
    Cle(touche::DefileAvant).Tag = u"0";
  }
  bool DefileArriereVisible() const { return Cle(touche::DefileArriere).Visible; }
  bool DefileAvantVisible() const { return Cle(touche::DefileAvant).Visible; }
  // The two scroll keys are shown and hidden together.
  void MontreDefilement(bool visible) {
    Cle(touche::DefileArriere).Visible = visible;
    Cle(touche::DefileAvant).Visible = visible;
  }
  bool AideOuverte() const { return Aide.Visible; }
  // The memory indicator "M" stands: the memory holds a number.
  bool MemoireIndiquee() const { return IndicateurMemoire().Visible; }
  // The approximation sign stands: the value shown is rounded.
  bool ValeurApprochee() const { return SigneApproximation().Visible; }

  // The controls, as f(name, &member); the refusal counters and the screen are left out.
  template <typename F>
  static void Champs(F&& f) {
    f("LblEcran", &EtatControles::LblEcran);
    f("Label1", &EtatControles::Label1);
    f("LblAutorise", &EtatControles::LblAutorise);
    f("Aide", &EtatControles::Aide);
    f("Touche", &EtatControles::Touche);
    f("Picture1", &EtatControles::Picture1);
    f("Frame1", &EtatControles::Frame1);
    f("Form1", &EtatControles::Form1);
    f("Focus", &EtatControles::Focus);
    f("Clipboard", &EtatControles::Clipboard);
  }

 private:
  bool scientifique_ = false;
  bool resultatAffiche_ = true;
  bool defilementDemande_ = false;
};

}  // namespace tabrelle
