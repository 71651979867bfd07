/*
 * Turns the calculator's state into the French hint shown beside it. One table gives the words for
 * each refusal reason; another links the error texts on the display to a kind of error and its
 * hint. IndiceCourant chooses between them, and ZeroApparent adds the case of a small value
 * displayed as 0. Once a calculation has ended, MarqueRefus and RappelRefus recall a key refused
 * on the way. SuiviIndice sits on top: it keeps the text last shown and the two key counters last
 * seen, so that Apres returns a text only when there is something to change or to announce again.
 */
#include "ui/indices.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/sequence_format.h"

namespace tabrelle {

namespace {

// Both views point at string literals, so the lookups below can hand them out without copying or
// owning anything.
struct Texte2 {
  std::u16string_view parle;   // said by the screen reader: the fix first, then what was refused
  std::u16string_view indice;  // shown beside the window
};

using enum RaisonRefus;

// One row a reason, in the order of the enumeration.
constexpr std::array<std::pair<RaisonRefus, Texte2>, 34> Refus{{
    {Aucune, {u"", u""}},
    {ClavierVerrouille, {u"← ou AC d'abord : le calcul est en erreur", u""}},
    {LongueurMaximale,
     {u"← ou AC : calcul trop long, touche refusée",
      u"Calcul trop long : ← pour le raccourcir, AC pour recommencer"}},
    {SequenceVide,
     {u"Un nombre d'abord : touche refusée",
      u"Commencez par un nombre : cette touche en demande un avant"}},
    {RienACorriger, {u"Rien à corriger", u"Rien à corriger : le calcul est vide"}},
    {ModeConstant,
     {u"Un nombre puis Entrée, ou AC : touche refusée en calcul constant",
      u"Calcul constant (K) : tapez un nombre entier puis ENT, AC pour en sortir"}},
    {CorrectionConstante,
     {u"AC pour en sortir : la constante ne se corrige pas",
      u"La constante ne se corrige pas : AC pour sortir du calcul constant"}},
    {ConstanteFormee,
     {u"Tapez un nombre puis Entrée : calcul constant formé",
      u"Calcul constant (K) : tapez un nombre puis ENT, AC pour en sortir"}},
    {ConstanteImpossible,
     {u"Un seul nombre avant l'opération doublée : calcul constant refusé",
      u"Opération déjà tapée : le calcul constant ne prend qu'un seul nombre, 5××"}},
    {ExposantEnCours,
     {u"Les chiffres de l'exposant d'abord : touche refusée",
      u"Puissance de dix en cours : tapez ses chiffres, puis une opération ou ENT"}},
    {ExposantComplet,
     {u"Une opération ou Entrée : l'exposant a ses deux chiffres",
      u"L'exposant a au plus deux chiffres : tapez une opération ou ENT"}},
    {ExposantEnTrop,
     {u"Une seule puissance de dix par nombre : refusée",
      u"Une seule puissance de dix (×10^) par nombre"}},
    {ExposantSansMantisse,
     {u"Un nombre non nul d'abord : puissance de dix refusée",
      u"Tapez d'abord un nombre non nul, puis ×10^ : 3×10^5"}},
    {DeuxZeros, {u"Un seul zéro au début : refusé", u"Un nombre ne commence pas par deux zéros"}},
    {VirguleEnTrop, {u"Une seule virgule par nombre : refusée", u"Ce nombre a déjà sa virgule"}},
    {VirguleSansNombre,
     {u"Un chiffre d'abord : virgule refusée", u"Tapez un chiffre avant la virgule : 0,5"}},
    {VirguleExposant, {u"Exposant entier : virgule refusée", u"L'exposant est un nombre entier"}},
    {ChiffreApresValeur,
     {u"Une opération d'abord : nombre refusé",
      u"Tapez une opération avant ce nombre : (2+3)×4, pas (2+3)4"}},
    {FonctionApresValeur,
     {u"Une opération d'abord : fonction refusée",
      u"Tapez une opération avant la fonction : 2×cos 60"}},
    {FonctionEnAttente,
     {u"Une parenthèse d'abord : une fonction attend déjà",
      u"Une fonction attend déjà son nombre : pour en enchaîner deux, ouvrez une parenthèse, "
      u"√(cos 60)"}},
    {FonctionSansArgument,
     {u"Le nombre de la fonction d'abord : touche refusée",
      u"La fonction attend son nombre : tapez-le d'abord"}},
    {PuissanceSansValeur,
     {u"Un nombre d'abord : puissance refusée", u"x² et x³ suivent un nombre : 3x²"}},
    {NegatifApresProduit,
     {u"Une parenthèse d'abord : nombre négatif refusé",
      u"Nombre négatif : ouvrez une parenthèse, 5×(–3)"}},
    {OperateurApresOperateur,
     {u"Un nombre d'abord, ou ← pour changer : deuxième opération refusée",
      u"Deux opérations de suite : tapez un nombre entre elles, ou ← pour changer"}},
    {OperateurApresOuvrante,
     {u"Un nombre d'abord : opération refusée après la parenthèse",
      u"Tapez un nombre après « ( » ; seul « – » peut l'ouvrir : (–3)"}},
    {ParenthesesMaximum,
     {u"Fermez-en une d'abord : 15 parenthèses ouvertes",
      u"15 parenthèses ouvertes au plus : fermez-en une d'abord"}},
    {OuvranteApresValeur,
     {u"Une opération d'abord : parenthèse refusée",
      u"Tapez une opération avant la parenthèse : 2×(3+4)"}},
    {FermanteSansOuvrante,
     {u"Aucune parenthèse ouverte : refusé", u"Aucune parenthèse n'est ouverte"}},
    {FermanteIncomplete,
     {u"Un nombre d'abord : parenthèse fermante refusée", u"Il manque un nombre avant « ) »"}},
    {ParenthesesOuvertes,
     {u"Fermez les parenthèses d'abord : Entrée refusée",
      u"Fermez d'abord les parenthèses avec « ) », puis ENT"}},
    {CalculIncomplet,
     {u"Un nombre d'abord : Entrée refusée", u"Calcul incomplet : il manque un nombre avant ENT"}},
    {MemoireRefusee,
     {u"Entrée d'abord : mémoire refusée",
      u"Min et M+ prennent un nombre fini ou un résultat : ENT d'abord"}},
    {RappelApresValeur,
     {u"Une opération d'abord : rappel refusé", u"Tapez une opération avant RM ou Ans : 2×RM"}},
    {CalculTermine,
     {u"Résultat dans Ans : tapez un nouveau calcul",
      u"Calcul terminé : son résultat est dans Ans (touche A) ; tapez un nouveau calcul"}},
}};

// Evaluated at compile time. Row i must hold the reason whose value is i, because Ligne indexes
// the table with the reason itself; two swapped rows would explain the wrong refusal. A row
// missing at the end is caught too: the array has a fixed size of 34, an unfilled entry gets the
// reason 0, and 0 is not its position.
constexpr bool DansLOrdre() {
  for (std::size_t i = 0; i < Refus.size(); ++i)
    if (static_cast<std::size_t>(Refus[i].first) != i) return false;
  return true;
}
static_assert(DansLOrdre(), "one row per reason, in the enumeration's order");
// The count is taken from CalculTermine, which therefore has to stay the last reason. A new one
// goes before it, with its row at the same position and the array size raised from 34.
static_assert(Refus.size() == static_cast<std::size_t>(CalculTermine) + 1,
              "every reason has its row");

// A value of 34 or more falls back to row 0, Aucune, whose texts are empty: the caller gets no
// hint instead of a read past the end.
const Texte2& Ligne(RaisonRefus r) {
  const auto i = static_cast<std::size_t>(r);
  return Refus[i < Refus.size() ? i : 0].second;
}

struct Message {
  std::u16string_view texte;
  ErreurAffichee erreur;
  std::u16string_view indice;
};

constexpr std::array<Message, 7> Messages{{
    {u"Division ??", ErreurAffichee::Division,
     u"Division par zéro : ← pour corriger, AC pour tout effacer"},
    {u"racine ??", ErreurAffichee::Racine,
     u"Pas de racine d'un nombre négatif : ← pour corriger, AC pour tout effacer"},
    {u"tangente ??", ErreurAffichee::Tangente,
     u"Pas de tangente de 90° (ni de 270°…) : ← pour corriger, AC pour tout effacer"},
    {u"angle ??", ErreurAffichee::Angle,
     u"Acs et Asn prennent un nombre entre –1 et 1 : ← pour corriger, AC pour tout effacer"},
    {u"Parenthèse ??", ErreurAffichee::Parenthese,
     u"Parenthèses mal placées : ← pour corriger, AC pour tout effacer"},
    {u"Affichage ??", ErreurAffichee::Affichage,
     u"Nombre trop grand ou trop petit pour être affiché : ← pour corriger, AC pour tout "
     u"effacer"},
    {u"Affichage ??", ErreurAffichee::AffichageDecimal,
     u"Plus de huit chiffres : cliquez sur le résultat (E) pour l'écriture scientifique"},
}};

}  // namespace

ErreurAffichee ErreurMontree(const Calculatrice& c) {
  if (c.Erreur) {
    // The whole string is compared, in either writing. A message reworded in the calculator needs
    // the same change in Messages, or the lock is reported as Aucune and loses its hint.
    for (const Message& m : Messages)
      if (m.texte == c.ChaineMantisse || m.texte == c.ChaineDecimale) return m.erreur;
    return ErreurAffichee::Aucune;
  }
  // Without the lock, only the decimal writing can fail to show a value.
  const Etiquette& decimale = c.EcranDecimal();
  // Depends on the label and the mode, not on the value: switching to scientific writing is enough
  // to end this state.
  if (!c.ModeScientifique() && decimale.Visible && decimale.Caption == u"Affichage ??")
    return ErreurAffichee::AffichageDecimal;
  return ErreurAffichee::Aucune;
}

std::u16string_view IndiceRefus(RaisonRefus raison) {
  return Ligne(raison).indice;
}

std::u16string_view ParoleRefus(RaisonRefus raison) {
  return Ligne(raison).parle;
}

// Aucune has no row in Messages and so gives an empty view, which lets IndiceCourant go on to its
// next case.
std::u16string_view IndiceErreur(ErreurAffichee erreur) {
  for (const Message& m : Messages)
    if (m.erreur == erreur) return m.indice;
  return {};
}

// With "0" displayed, a Valeur of 1e-12 or -1e-12 gives true; 6e-17 stays under SeuilZeroApparent
// and gives false, as does an exact zero.
bool ZeroApparent(const Calculatrice& c) {
  const Etiquette& decimale = c.EcranDecimal();
  if (c.Erreur || c.ModeScientifique() || !decimale.Visible || !c.ResultatAffiche()) return false;
  // Skips blanks and the minus sign, so " 0" and "–0" both count as zero while "0,5" does not. A
  // caption without anything else gives npos, which is ruled out first because substr would throw
  // on it.
  const auto chiffres = decimale.Caption.find_first_not_of(u" –");
  if (chiffres == Texte::npos || std::u16string_view(decimale.Caption).substr(chiffres) != u"0")
    return false;
  // Below this, a value that should be zero (cos 90) differs from it by rounding only.
  return std::fabs(c.Valeur) >= SeuilZeroApparent;
}

std::u16string_view IndiceCourant(const Calculatrice& c) {
  // ClavierVerrouille is passed over because its indice is empty; the error behind the lock
  // supplies the hint in the next step. Another refusal takes precedence over the message on the
  // panel.
  if (c.Refus != RaisonRefus::Aucune && c.Refus != RaisonRefus::ClavierVerrouille)
    return IndiceRefus(c.Refus);
  if (const auto erreur = IndiceErreur(ErreurMontree(c)); !erreur.empty()) return erreur;
  if (ZeroApparent(c)) return IndiceZeroApparent;
  return {};
}

// Signes follows the key indexes, in the same order as Noms in ui/infobulles.cpp: 5 is "√", 29 is
// "–".
Texte SigneTouche(int index) {
  static constexpr std::array<std::u16string_view, NombreTouches> Signes{
      u"Min", u"M+",  u"RM",  u"←", u"AC", u"√", u"x²", u"cos", u"sin",  u"tan", u"π", u"x³",
      u"Acs", u"Asn", u"Atn", u"7", u"8",  u"9", u"(",  u")",   u"4",    u"5",   u"6", u"×",
      u"÷",   u"1",   u"2",   u"3", u"+",  u"–", u"0",  u",",   u"×10ⁿ", u"ENT", u"⇐", u"⇒"};
  if (index < 0 || index >= NombreTouches) return {};
  return Texte(Signes[static_cast<std::size_t>(index)]);
}

namespace {

// The trace counts only once the sequence ends with the equals token. The test for an empty
// sequence has to come before back(), which is undefined on an empty string.
bool TraceAuResultat(const Calculatrice& c) {
  return c.TraceRefus.raison != RaisonRefus::Aucune && !c.Sequence.empty() &&
         c.Sequence.back() == jeton::Egal;
}

}  // namespace

Texte MarqueRefus(const Calculatrice& c) {
  if (!TraceAuResultat(c)) return {};
  return u"« " + SigneTouche(c.TraceRefus.touche) + u" » refusé";
}

Texte RappelRefus(const Calculatrice& c) {
  if (!TraceAuResultat(c)) return {};
  return u"« " + SigneTouche(c.TraceRefus.touche) + u" » a été refusé dans ce calcul. " +
         Texte(IndiceRefus(c.TraceRefus.raison));
}

// To be called once the paste has been applied: the sequence and refusal count stored here are
// what Apres compares with. An empty indice cancels the hint of an earlier paste.
void SuiviIndice::NoteCollage(Texte indice, const Calculatrice& c) {
  collage_ = std::move(indice);
  sequenceCollage_ = c.Sequence;
  refusCollage_ = c.ToucheRefusees;
}

std::optional<Texte> SuiviIndice::Apres(const Calculatrice& c) {
  if (remplace_) {
    // An event that moves neither counter leaves the front end's text in place. Remplace has put
    // U+FFFF in montre_, so the first key after it gets an answer even if that is the empty text
    // that hides the hint.
    if (c.ToucheClics == clicsVus_ && c.ToucheRefusees == refusVus_) return std::nullopt;
    remplace_ = false;
  }
  Texte texte;
  // Dropping the paste's hint is final: if a digit is typed and then erased, with Apres called
  // each time, the sequence is the pasted one again but the hint does not return.
  if (!collage_.empty() && c.Sequence == sequenceCollage_ && c.ToucheRefusees == refusCollage_)
    texte = collage_;
  else
    collage_.clear();
  if (texte.empty()) texte = IndiceCourant(c);
  // The recall comes last, so it never covers a hint about the present state.
  if (texte.empty()) texte = RappelRefus(c);
  // A refusal, and a key under the lock, are hinted again even when the words are the same, as
  // the screen reader hears them.
  const bool verrouillee = c.Refus == RaisonRefus::ClavierVerrouille && c.ToucheClics != clicsVus_;
  // Has to be worked out before the counters are overwritten just below. The same key refused
  // twice moves ToucheRefusees from 3 to 4, say, and the text is returned again although it equals
  // montre_.
  const bool nouveauRefus = c.ToucheRefusees != refusVus_ || verrouillee;
  refusVus_ = c.ToucheRefusees;
  clicsVus_ = c.ToucheClics;
  // A new refusal without words is not repeated: if the hint is already hidden, it stays so.
  if (texte == montre_ && !(nouveauRefus && !texte.empty())) return std::nullopt;
  montre_ = texte;
  return texte;
}

}  // namespace tabrelle
