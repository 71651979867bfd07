// The hints that explain a refused key or an error message, in French. The logic decides which
// hint stands; every front end only shows it.
#pragma once

#include <optional>
#include <string_view>

#include "core/calculatrice.h"

namespace tabrelle {

// The message the result panel shows, if any.
enum class ErreurAffichee {
  Aucune,
  Division,          // "Division ??"
  Racine,            // "racine ??"
  Tangente,          // "tangente ??"
  Angle,             // "angle ??"
  Parenthese,        // "Parenthèse ??"
  Affichage,         // "Affichage ??" that locks the keypad: outside scientific writing
  AffichageDecimal,  // "Affichage ??" as a decimal text only: scientific writing shows it
};

ErreurAffichee ErreurMontree(const Calculatrice& c);

// The hint for each reason and each message; empty for Aucune.
std::u16string_view IndiceRefus(RaisonRefus raison);
std::u16string_view IndiceErreur(ErreurAffichee erreur);
// What a screen reader says of the refusal, short, the fix first: "Une parenthèse d'abord :
// nombre négatif refusé"; empty for Aucune.
std::u16string_view ParoleRefus(RaisonRefus raison);

// The decimal writing shows "0" for a value that is not zero and is larger than a rounding
// error: the scientific writing would show it.
inline constexpr double SeuilZeroApparent = 1e-15;
inline constexpr std::u16string_view IndiceZeroApparent =
    u"Trop petit pour l'écriture décimale : E pour l'écriture scientifique";
bool ZeroApparent(const Calculatrice& c);

// Ctrl and "+" at the screen's largest zoom.
inline constexpr std::u16string_view IndiceZoomMaximal =
    u"Zoom le plus grand pour cet écran : Ctrl et « – » pour réduire";

// The hint that stands now: the last key's refusal, else the message on the panel; a key
// pressed under the lock repeats the message's hint. Empty when nothing needs explaining.
std::u16string_view IndiceCourant(const Calculatrice& c);

// A key as the hints and the history write it: "–", "√", "ENT".
Texte SigneTouche(int index);
// A key refused in the calculation that has just ended, for the history: "« – » refusé";
// empty when none was, or while the calculation goes on.
Texte MarqueRefus(const Calculatrice& c);
// The hint that comes back beside such a result: "« – » a été refusé dans ce calcul. " and the
// refusal's own hint; empty as MarqueRefus.
Texte RappelRefus(const Calculatrice& c);

// The hint a front end shows beside the calculator, followed from one event to the next.
class SuiviIndice {
 public:
  // A paste's own hint, which stands while the calculation stays as the paste left it.
  void NoteCollage(Texte indice, const Calculatrice& c);
  // After an event: the hint to show, again even when its words repeat a new refusal's, or an
  // empty text to hide it; nullopt when what is shown stays.
  std::optional<Texte> Apres(const Calculatrice& c);
  // The front end showed a text of its own in the hint's place: it stays until a key reaches
  // the calculator, which says again what to show, even a hint that has not changed.
  void Remplace() {
    montre_ = u"\uFFFF";
    remplace_ = true;
  }

 private:
  Texte collage_;
  Texte sequenceCollage_;
  unsigned refusCollage_ = 0;
  unsigned refusVus_ = 0;
  unsigned clicsVus_ = 0;
  Texte montre_;
  bool remplace_ = false;
};

}  // namespace tabrelle
