// The calculator: the state of one calculation, the model of the window's controls, and the
// procedures that work on them. The procedures are split across the subsystem folders:
//   core/    constructor, Initialisation
//   entry/   Touche_Click and the key steps
//   eval/    ExécuteSéquence, the operand tokens and the functions
//   numbers/ the number writers and the result display
//   ui/      Form_Load, AfficheSéquence, Form_KeyUp, the help panel and the mode switch
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/touches.h"
#include "platform/toolkit.h"

namespace tabrelle {

inline constexpr int NiveauMax = 15;
inline constexpr int NombreNiveaux = NiveauMax + 1;
inline constexpr int NombreTouches = touche::Nombre;
// Positions are kept within 16 bits: a key that would make the sequence longer is refused.
inline constexpr std::size_t LongueurMaxSequence = 32767;

using ParNiveau = std::array<double, NombreNiveaux>;
using PositionsParNiveau = std::array<int, NombreNiveaux>;

class Calculatrice {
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
  void ExécuteSéquence();
  void AfficheSéquence();
  void ActualiseEcran();
  void ActualiseValeursaffichées();
  void FermerAide();
  void OuvrirAide();

  // Number writers; their side effects on the approximation sign and the exponent labels
  // depend on the display mode held in Label1[0].Tag.
  Texte EcritDoubleChaine(double nbrd);
  Texte EcritScientDoubleChaine(double nbrd);
  Texte EcritExpDoubleChaine(double nbrd);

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

  bool ModeScientifique() const { return Label1[0].Tag == u"1"; }
  const MesureTexte& Mesure() const { return *mesure_; }

  // ---- Calculator state ----------------------------------------------------------------
  Texte Sequence;
  int DebutAffichage = 0;
  double Valeur = 0;
  Texte ChaineDecimale, ChaineMantisse, ChaineExposant;
  double Memoire = 0;
  Texte MemoireDecimale = u"0", MemoireMantisse = u"0", MemoireExposant;
  double Reponse = 0;
  double Pi = 0;
  Texte SaisieNombre;
  bool SaisieEnCours = false;
  bool ExposantAttendu = false;
  bool SaisieExposant = false;
  double MantisseSaisie = 0;
  bool Erreur = false;
  bool ModeConstant = false;
  double Constante = 0;
  int Niveau = 0;

  // Per level: the waiting operator ('\0' none, '+', '-', '*', '/'), the sum of the finished
  // terms and the term being built.
  std::array<char, NombreNiveaux> OperateurNiveau{};
  ParNiveau SommeNiveau{};
  ParNiveau ProduitNiveau{};

  // Pending functions per level: the 1-based position of the token, 0 when none waits, and
  // the factor typed before it.
  PositionsParNiveau PositionRacine{}, PositionCosinus{}, PositionSinus{}, PositionTangente{},
      PositionAcos{}, PositionAsin{}, PositionAtan{};
  ParNiveau FacteurRacine{}, FacteurCosinus{}, FacteurSinus{}, FacteurTangente{}, FacteurAcos{},
      FacteurAsin{}, FacteurAtan{};

  // The memory (with its texts and indicator) and the answer as they stood when the present
  // calculation was started. Every evaluation starts from them, so that a sequence evaluated
  // again after each key applies its M+ and reads its Ans only once.
  struct Depart {
    double Memoire = 0;
    Texte MemoireDecimale = u"0", MemoireMantisse = u"0", MemoireExposant;
    bool IndicateurMemoire = false;
    double Reponse = 0;
    bool operator==(const Depart&) const = default;
  } Depart;

  // Length of the constant prefix as it was formed, its operand and operator included; the
  // step after "=" brings a constant sequence back to it.
  std::size_t LongueurPrefixe = 0;

  // ---- Controls ------------------------------------------------------------------------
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

 private:
  const MesureTexte* mesure_;
};

}  // namespace tabrelle
