// The key handler: the frame every key goes through, and the table of key steps.
#include <array>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "core/touches.h"
#include "entry/frappe.h"
#include "entry/touche.h"

namespace tabrelle {

namespace saisie {

namespace {

struct DefinitionTouche {
  void (*etape)(Frappe&);
  char16_t jeton;
};

void EtapeDefilement(Frappe&) {}  // the scroll keys are handled by the frame

constexpr std::array<DefinitionTouche, NombreTouches> Touches = {{
    {EtapeMemoire, jeton::Min},               // 0 Min
    {EtapeMemoire, jeton::MPlus},             // 1 M+
    {EtapeRappel, jeton::RM},                 // 2 RM
    {EtapeCorrection, 0},                     // 3 ←
    {EtapeEffacement, 0},                     // 4 AC
    {EtapeFonction, jeton::Racine},           // 5 √
    {EtapePuissance, jeton::Carre},           // 6 x²
    {EtapeFonction, jeton::Cosinus},          // 7
    {EtapeFonction, jeton::Sinus},            // 8
    {EtapeFonction, jeton::Tangente},         // 9
    {EtapePi, jeton::Pi},                     // 10 π
    {EtapePuissance, jeton::Cube},            // 11 x³
    {EtapeFonction, jeton::Acos},             // 12
    {EtapeFonction, jeton::Asin},             // 13
    {EtapeFonction, jeton::Atan},             // 14
    {EtapeChiffre, u'7'},                     // 15
    {EtapeChiffre, u'8'},                     // 16
    {EtapeChiffre, u'9'},                     // 17
    {EtapeOuvrante, jeton::Ouvrante},         // 18
    {EtapeFermante, jeton::Fermante},         // 19
    {EtapeChiffre, u'4'},                     // 20
    {EtapeChiffre, u'5'},                     // 21
    {EtapeChiffre, u'6'},                     // 22
    {EtapeOperateur, jeton::Multiplication},  // 23
    {EtapeOperateur, jeton::Division},        // 24
    {EtapeChiffre, u'1'},                     // 25
    {EtapeChiffre, u'2'},                     // 26
    {EtapeChiffre, u'3'},                     // 27
    {EtapeOperateur, jeton::Addition},        // 28
    {EtapeSoustraction, 0},                   // 29 – or the sign
    {EtapeZero, u'0'},                        // 30
    {EtapeVirgule, jeton::Virgule},           // 31
    {EtapeExposant, jeton::Exposant},         // 32 ×10^
    {EtapeEgal, jeton::Egal},                 // 33 ENT
    {EtapeDefilement, 0},                     // 34 ⇐
    {EtapeDefilement, 0},                     // 35 ⇒
}};

// The keys from √ on find a finished calculation cleared (or restarted) before they act.
constexpr int PremiereToucheApresEgal = touche::Racine;

void DefileArriere(Calculatrice& c) {
  c.NoteDefilement(touche::DefileArriere);
  if (c.DebutAffichage > 1) --c.DebutAffichage;
}

// Forward by one character while the drawing ends less than one digit's width before the
// right edge, or beyond it.
void DefileAvant(Calculatrice& c) {
  c.NoteDefilement(touche::DefileAvant);
  const Panneau& p = c.PanneauSequence();
  const float w = static_cast<float>(p.ScaleWidth - p.TextWidth(c.Mesure(), u"2"));
  if (!(w > p.CurrentX)) ++c.DebutAffichage;
}

// A finished calculation is cleared, restarted from its answer, or brought back to its
// constant prefix before the key is handled.
void ApresEgal(Calculatrice& c, int index) {
  if (c.ModeConstant) {
    RameneAuPrefixe(c);
  } else if (index == touche::Multiplication || index == touche::Division ||
             index == touche::Addition) {
    c.RepartDeLaReponse();
  } else {
    c.Initialisation();
  }
}

}  // namespace

bool AppliqueTouche(Calculatrice& c, int Index) {
  if (Index < 0 || Index >= NombreTouches) return false;
  ++c.ToucheClics;
  c.DerniereTouche = Index;

  if (c.Erreur && Index != touche::Correction && Index != touche::Effacement &&
      Index != touche::DefileArriere && Index != touche::DefileAvant) {
    c.Refus = RaisonRefus::ClavierVerrouille;
    c.Focus = u"PictFocus";
    return false;
  }

  const DefinitionTouche& touche = Touches[static_cast<std::size_t>(Index)];
  Frappe f(c, touche.jeton);
  if (Index == touche::DefileArriere) {
    DefileArriere(c);
  } else if (Index == touche::DefileAvant) {
    DefileAvant(c);
  } else {
    const bool termine = !c.Sequence.empty() && c.Sequence.back() == jeton::Egal;
    // A calculation begins after "=", whatever the key (Min and M+ go on with the result).
    if (termine && Index != touche::Correction) c.TraceRefus = {};
    if (Index >= PremiereToucheApresEgal && termine) ApresEgal(c, Index);
    touche.etape(f);
    if (termine && !c.ModeConstant && f.Raison() == RaisonRefus::SequenceVide)
      f.RefusePour(RaisonRefus::CalculTermine);
  }

  c.LblAutorise.Visible = !f.Acceptee();
  c.Refus = f.Raison();
  if (!f.Acceptee()) ++c.ToucheRefusees;
  // A refusal within a calculation stays on record; forming a constant is no refusal, and a
  // refusal on nothing typed is none of a calculation's. The evaluation that follows leaves
  // the sequence as it is.
  if (!f.Acceptee() && f.Raison() != RaisonRefus::ConstanteFormee && !c.Sequence.empty())
    c.TraceRefus = {f.Raison(), Index};
  return true;
}

}  // namespace saisie

}  // namespace tabrelle
