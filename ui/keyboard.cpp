#include "ui/keyboard.h"

#include <array>
#include <string>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "core/touches.h"

namespace tabrelle {

namespace clavier {

namespace {

enum class Condition {
  Aucune,  // any modifiers
  AvecShift,
  SansShift,
  AvecCtrl,
  AvecAlt,
  SansAlt,
  RetourVisible,
  AvanceVisible,
  Scientifique,
};

struct Ligne {
  int KeyCode;
  Condition condition;
  Action action;
  int Index = -1;
  // The key as the tooltips and the accessible descriptions name it; none for the numeric
  // keypad, whose rows repeat the main block's.
  const char* Nom = nullptr;
  // The row types the key's own character (a digit, an operator): no description names it.
  bool Caractere = false;
};

using enum Condition;
using enum Action;

constexpr Ligne Saisie(int KeyCode, Condition condition, int Index, const char* Nom) {
  return {KeyCode, condition, Touche, Index, Nom, true};
}

// Walked in order; the first matching line decides. A row of the French layout that has two
// keys (the main block with Shift, the numeric keypad without) is two consecutive lines.
// clang-format off
constexpr std::array Table{
    Ligne{67, AvecCtrl, Copie},                                     // Ctrl+C
    Ligne{65, Aucune, Reponse},                                     // A
    Ligne{71, RetourVisible, Touche, touche::DefileArriere, "G"},
    Ligne{68, AvanceVisible, Touche, touche::DefileAvant, "D"},
    Ligne{77, SansAlt, Touche, touche::Min, "M"},                   // M: Min
    Ligne{69, Aucune, Ecriture},                                    // E
    Ligne{77, AvecAlt, Touche, touche::MPlus, "Alt+M"},             // Alt+M: M+
    Ligne{82, Aucune, Touche, touche::RM, "R"},                     // R: RM
    Ligne{8, Aucune, Touche, touche::Correction, "Retour arrière"}, // Backspace: correction
    Ligne{79, Aucune, Touche, touche::Effacement, "O"},             // O: AC
    Ligne{34, Aucune, Touche, touche::Racine, "Page Down"},         // Page Down: square root
    Ligne{33, Aucune, Touche, touche::Carre, "Page Up"},            // Page Up: square
    Ligne{67, SansAlt, Touche, touche::Cosinus, "C"},               // C: cos
    Ligne{83, SansAlt, Touche, touche::Sinus, "S"},                 // S: sin
    Ligne{84, SansAlt, Touche, touche::Tangente, "T"},              // T: tan
    Ligne{88, Scientifique, Touche, touche::Exposant, "X"},         // X: ×10^
    Ligne{85, Aucune, Touche, touche::Cube, "U"},                   // U: cube
    Ligne{66, Aucune, Touche, touche::Cube, "B"},                   // B: cube
    Ligne{67, AvecAlt, Touche, touche::Acos, "Alt+C"},              // Alt+C: Acs
    Ligne{83, AvecAlt, Touche, touche::Asin, "Alt+S"},              // Alt+S: Asn
    Ligne{84, AvecAlt, Touche, touche::Atan, "Alt+T"},              // Alt+T: Atn
    Saisie(55, AvecShift, touche::Sept, "7"),
    Ligne{103, SansShift, Touche, touche::Sept},
    Saisie(56, AvecShift, touche::Huit, "8"),
    Ligne{104, SansShift, Touche, touche::Huit},
    Saisie(57, AvecShift, touche::Neuf, "9"),
    Ligne{105, SansShift, Touche, touche::Neuf},
    Saisie(53, SansShift, touche::Ouvrante, "("),
    Saisie(219, SansShift, touche::Fermante, ")"),
    Saisie(52, AvecShift, touche::Quatre, "4"),
    Ligne{100, SansShift, Touche, touche::Quatre},
    Saisie(53, AvecShift, touche::Cinq, "5"),
    Ligne{101, SansShift, Touche, touche::Cinq},
    Saisie(54, AvecShift, touche::Six, "6"),
    Ligne{102, SansShift, Touche, touche::Six},
    Ligne{106, SansShift, Touche, touche::Multiplication},          // *
    Saisie(220, SansShift, touche::Multiplication, "*"),
    Saisie(191, AvecShift, touche::Division, "/"),
    Ligne{111, SansShift, Touche, touche::Division},
    Saisie(49, AvecShift, touche::Un, "1"),
    Ligne{97, SansShift, Touche, touche::Un},
    Saisie(50, AvecShift, touche::Deux, "2"),
    Ligne{98, SansShift, Touche, touche::Deux},
    Saisie(51, AvecShift, touche::Trois, "3"),
    Ligne{99, SansShift, Touche, touche::Trois},
    Saisie(187, AvecShift, touche::Addition, "+"),
    Ligne{107, SansShift, Touche, touche::Addition},
    Ligne{109, SansShift, Touche, touche::Soustraction},            // -
    Saisie(54, SansShift, touche::Soustraction, "-"),
    Saisie(48, AvecShift, touche::Zero, "0"),
    Ligne{96, SansShift, Touche, touche::Zero},
    Saisie(190, AvecShift, touche::Virgule, "."),                   // . or ,
    Ligne{110, SansShift, Touche, touche::Virgule},
    Saisie(188, SansShift, touche::Virgule, ","),
    Ligne{80, Aucune, Touche, touche::Pi, "P"},                     // P: π
    Ligne{13, SansShift, Touche, touche::Egal, "Entrée"},           // Enter or =: ENT
    Ligne{187, SansShift, Touche, touche::Egal, "="},
    Ligne{188, AvecShift, OuvrirAide},                              // ?
    Ligne{112, Aucune, OuvrirAide},                                 // F1
};
// clang-format on

bool Remplie(Condition c, int Shift, const EtatClavier& etat) {
  switch (c) {
    case Aucune:
      return true;
    case AvecShift:
      return (Shift & BitShift) != 0;
    case SansShift:
      return (Shift & BitShift) == 0;
    case AvecCtrl:
      return (Shift & BitCtrl) != 0;
    case AvecAlt:
      return (Shift & BitAlt) != 0;
    case SansAlt:
      return (Shift & BitAlt) == 0;
    case RetourVisible:
      return etat.RetourVisible;
    case AvanceVisible:
      return etat.AvanceVisible;
    case Scientifique:
      return etat.Scientifique;
  }
  return false;
}

}  // namespace

std::optional<Effet> Raccourci(int KeyCode, int Shift, const EtatClavier& etat) {
  for (const Ligne& l : Table)
    if (l.KeyCode == KeyCode && Remplie(l.condition, Shift, etat)) return Effet{l.action, l.Index};
  return std::nullopt;
}

std::string RaccourciDecrit(int Index) {
  std::string noms;
  for (const NomRaccourci& r : RaccourcisNommes(Index)) {
    if (r.Caractere) continue;
    noms += noms.empty() ? "Touche " : " ou ";
    noms += r.Nom;
  }
  return noms;
}

std::vector<NomRaccourci> RaccourcisNommes(int Index) {
  std::vector<NomRaccourci> noms;
  for (const Ligne& l : Table)
    if (l.action == Touche && l.Index == Index && l.Nom != nullptr)
      noms.push_back({l.Nom, l.Caractere, l.condition == Scientifique});
  return noms;
}

}  // namespace clavier

namespace {

constexpr int CodeShift = 16;

void CopieAffichage(Calculatrice& c) {
  c.Clipboard.Clear();
  if (c.ModeScientifique())
    c.Clipboard.SetText(c.ChaineMantisse + u"×10^" + c.ChaineExposant);
  else
    c.Clipboard.SetText(c.ChaineDecimale);
}

// A: a new calculation from the answer after a finished one, or the answer as the next
// operand. Not a key of the keypad, so neither the error lock nor the refusal indicator
// applies; it keeps away from what the keys refuse instead.
// Why the shortcut cannot add the answer now; Aucune when it can. The refusal indicator stays
// as it is, but the window's hint explains.
RaisonRefus RefusReponse(const Calculatrice& c) {
  // In constant mode the sequence must keep its prefix.
  if (c.ModeConstant) return RaisonRefus::ModeConstant;
  const auto egal = c.Sequence.find(jeton::Egal);
  if (c.Sequence.empty() || egal == c.Sequence.size() - 1) return RaisonRefus::Aucune;
  if (egal != Texte::npos) return RaisonRefus::RappelApresValeur;
  if (c.Erreur) return RaisonRefus::ClavierVerrouille;
  if (c.SaisieExposant || c.ExposantAttendu) return RaisonRefus::ExposantEnCours;
  if (DansClasse(c.Sequence.back(), classe::RefuseAns)) return RaisonRefus::RappelApresValeur;
  if (c.Sequence.size() >= LongueurMaxSequence) return RaisonRefus::LongueurMaximale;
  return RaisonRefus::Aucune;
}

void RaccourciReponse(Calculatrice& c) {
  c.Refus = RefusReponse(c);
  if (c.Refus != RaisonRefus::Aucune) return;
  const auto egal = c.Sequence.find(jeton::Egal);
  if (c.Sequence.empty() || egal == c.Sequence.size() - 1)
    c.RepartDeLaReponse();
  else
    c.Sequence += jeton::Ans;
  c.ExécuteEtAffiche();
}

}  // namespace

void Calculatrice::Form_KeyUp(int KeyCode, int Shift) {
  // Any release closes the help panel and does nothing else, but Shift's own: it follows
  // Shift+? that has just opened the panel.
  if (AideOuverte() && KeyCode != CodeShift) {
    FermerAide();
    return;
  }
  const auto effet = clavier::Raccourci(
      KeyCode, Shift, {DefileArriereVisible(), DefileAvantVisible(), ModeScientifique()});
  if (!effet) return;
  switch (effet->action) {
    case clavier::Action::Copie:
      CopieAffichage(*this);
      break;
    case clavier::Action::Reponse:
      RaccourciReponse(*this);
      break;
    case clavier::Action::Touche:
      Touche_Click(effet->Index);
      break;
    case clavier::Action::Ecriture:
      Label1_Click(0);
      break;
    case clavier::Action::OuvrirAide:
      OuvrirAide();
      break;
  }
}

}  // namespace tabrelle
