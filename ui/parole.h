// What a screen reader says of the calculator, in French: the result, the errors, the refused
// keys, the indicators, the help and the whole calculation. No toolkit: every front end that
// speaks uses these texts and the rule of when to say them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/raison_refus.h"
#include "platform/toolkit.h"

namespace tabrelle {
class Calculatrice;
}

namespace tabrelle::parole {

inline constexpr std::u16string_view ToucheRefusee = u"Touche refusée";
inline constexpr std::u16string_view MemoirePleine = u"mémoire";
inline constexpr std::u16string_view MemoireVide = u"mémoire vide";

// A number as shown ("– 1 234,5", " – 8") read as one number: "moins 1234,5", "moins 8".
Texte Nombre(std::u16string_view affiche);

// An error text ("Division ??") in words ("Division impossible"); any other text unchanged.
Texte Message(std::u16string_view affiche);

// A refusal, short and the fix first: "Une parenthèse d'abord : nombre négatif refusé";
// "Touche refusée" when there is no reason.
Texte Refus(RaisonRefus raison);

// What a key that went in wrote, in words ("fois", "cosinus de"); empty for the digits and the
// comma, which the screen reader's own key echo says.
Texte Ecrit(char16_t jeton);
// Whether the screen reader's own key echo already says the word of `jeton` typed on the
// keyboard: "+" is echoed "plus", the word the calculator would say.
bool DitParEcho(char16_t jeton);
// What ← took away: "effacé : fois", "effacé : 7".
Texte Efface(std::u16string_view retire);

// What the result panel shows: "42", "environ 4,3333333", "3 fois 10 puissance 8".
Texte Resultat(const Calculatrice& c);

// The result panel's labels as they read on screen, on one line: "≈ 0,333 333 3", "3 ×10 8".
// The name the accessible tree gives the panel, in every front end.
Texte ResultatEcrit(const Calculatrice& c);

// The help panel's lines, without the rules of dashes and the blanks that align them, the keys
// by their French names ("Page suivante", not "Page Down").
std::vector<Texte> LignesAide(const Calculatrice& c);

// The help is said a line at a time, at the pupil's pace: as it opens, its title and this
// guide; then each press of Shift, the one key whose release leaves the help open, says the
// next line.
inline constexpr std::u16string_view GuideAide =
    u"Maj : ligne suivante ; une autre touche ferme l'aide";
bool DemandeLigneAide(const CodeTouche& appui);
// The line of the help after the line `ligne` (its index in LignesAide), the title again after
// the last; `ligne` becomes its index.
Texte LigneAideSuivante(const Calculatrice& c, std::size_t& ligne);

// The whole calculation: "2 plus 3 fois parenthèse 4 moins 1 fermez la parenthèse égale 11".
Texte Calcul(const Calculatrice& c);

// The key release that asks for the calculation in words: F2 alone, which no row of the
// keyboard table uses.
bool DemandeLectureCalcul(int KeyCode, int Shift);

// What is spoken is decided by comparing what the window showed before an event with what it
// shows after it.
struct Releve {
  Texte sequence;
  Texte resultat;
  bool erreur = false;
  unsigned clics = 0;
  int derniereTouche = -1;
  unsigned refus = 0;
  bool memoire = false;
  Texte ecriture;
  bool aide = false;
};
Releve Observe(const Calculatrice& c);

// The texts to say, in order, after the event that took `avant` to `apres`; `c` is the
// calculator as `apres` observed it. `echo`: the event was a key typed on the keyboard, which
// the screen reader echoes itself.
std::vector<Texte> Annonces(const Releve& avant, const Releve& apres, const Calculatrice& c,
                            bool echo);

// Whether the hint `indice`, just shown, is also said: not the hint of the refusal that
// Annonces has just said in short, nor the one that comes back with a result, which Annonces
// recalls itself.
bool DitIndice(const Calculatrice& c, std::u16string_view indice);

// The confirmations of the classroom shortcuts.
Texte Zoom(double zoom, bool maximal);  // "zoom 2", "zoom 4, le plus grand pour cet écran"
Texte Historique(bool visible);         // "historique affiché", "historique fermé"
Texte PremierPlan(bool oui);            // "toujours au premier plan", "premier plan quitté"
Texte CopieTableur(std::u16string_view texte);  // "copié pour le tableur : 0,333333333333333"
// A paste typed whole: "collé : 2+3×4", the keys it typed as the history writes them.
Texte Colle(std::u16string_view sequenceAvant, const Calculatrice& c);

}  // namespace tabrelle::parole
