// The keys' accessible texts: the description's shortcuts come from the keyboard table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/touches.h"
#include "ui/keyboard.h"
#include "ui/textes_touches.h"

namespace tabrelle {
namespace {

// Each row gives a key index, its expected name and its whole description, so a changed shortcut
// shows as a text mismatch. The last two rows, -1 and touche::Nombre, lie just outside the valid
// indices on either side and expect empty texts.
TEST(TextesTouches, DescriptionsEndWithTheShortcutsOfTheTable) {
  const struct {
    int index;
    const char* nom;
    const char* description;
  } cas[] = {
      {touche::Min, "Mettre en mémoire", "Met la valeur affichée dans la mémoire. Touche M"},
      {touche::MPlus, "Ajouter à la mémoire",
       "Ajoute la valeur affichée à la mémoire. Touche Alt+M"},
      {touche::Correction, "Correction",
       "Efface le dernier élément du calcul. Touche Retour arrière"},
      {touche::Racine, "Racine carrée", "Racine carrée de ce qui suit. Touche Page suivante"},
      {touche::Cube, "Cube", "Élève au cube ce qui précède. Touche U ou B"},
      {touche::Exposant, "Fois dix puissance", "Écrit l'exposant de dix du nombre. Touche X"},
      {touche::Egal, "Entrée, résultat",
       "Termine le calcul et affiche le résultat. Touche Entrée ou ="},
      {touche::DefileAvant, "Défiler vers la droite", "Montre la fin du calcul. Touche D"},
      // The digits and operators are typed as themselves: no shortcut is named.
      {touche::Sept, "Sept", "Écrit le chiffre 7"},
      {touche::Multiplication, "Multiplier",
       "Multiplie par ce qui suit ; deux fois, calcul avec constante"},
      {-1, "", ""},
      {touche::Nombre, "", ""},
  };
  for (const auto& l : cas) {
    SCOPED_TRACE(l.index);
    EXPECT_EQ(NomTouche(l.index), l.nom);
    EXPECT_EQ(DescriptionTouche(l.index), l.description);
  }
}

// Each shortcut named is a row of the table that clicks that key.
TEST(TextesTouches, EveryNamedShortcutClicksItsKey) {
  // The virtual-key code and modifier bits behind each name a description may use. "M" and "Alt+M"
  // share code 77 and differ only in BitAlt, so the modifiers matter as much as the code.
  const struct {
    const char* nom;
    int code, modificateurs;
  } lettres[] = {{"M", 77, 0},
                 {"Alt+M", 77, BitAlt},
                 {"R", 82, 0},
                 {"O", 79, 0},
                 {"C", 67, 0},
                 {"S", 83, 0},
                 {"T", 84, 0},
                 {"P", 80, 0},
                 {"X", 88, 0},
                 {"U", 85, 0},
                 {"B", 66, 0},
                 {"Alt+C", 67, BitAlt},
                 {"G", 71, 0},
                 {"D", 68, 0},
                 {"Alt+S", 83, BitAlt},
                 {"Alt+T", 84, BitAlt},
                 {"Retour arrière", 8, 0},
                 {"Page suivante", 34, 0},
                 {"Page précédente", 33, 0},
                 {"Entrée", 13, 0},
                 {"=", 187, 0}};
  // Both scroll arrows visible and scientific mode on, so that rows depending on these conditions
  // can answer too.
  const clavier::EtatClavier tout{true, true, true};
  std::set<std::string> noms;
  for (int i = 0; i < touche::Nombre; ++i) {
    const std::string d = DescriptionTouche(i);
    const auto p = d.find(". Touche ");
    if (p == std::string::npos) continue;
    // 9 is the length of ". Touche ". Keys without that marker name no shortcut and were skipped
    // above.
    std::string reste = d.substr(p + 9);
    while (!reste.empty()) {
      // "U ou B" gives "U" and leaves "B"; the next search finds no separator, so "B" is taken
      // whole and the empty rest ends the loop.
      const auto ou = reste.find(" ou ");
      const std::string nom = reste.substr(0, ou);
      reste = ou == std::string::npos ? "" : reste.substr(ou + 4);
      SCOPED_TRACE(std::string(NomTouche(i)) + ": " + nom);
      noms.insert(nom);
      bool trouve = false;
      for (const auto& l : lettres) {
        if (nom != l.nom) continue;
        trouve = true;
        EXPECT_EQ(clavier::Raccourci(l.code, l.modificateurs, tout),
                  (clavier::Effet{clavier::Action::Touche, i}));
      }
      // Without this check a name missing from the list above would pass without being compared to
      // anything.
      EXPECT_TRUE(trouve) << "a shortcut the test does not know";
    }
  }
  // Every name found is in the list, and the listed names are distinct, so equal counts mean that
  // each listed shortcut is named by some description.
  EXPECT_EQ(noms.size(), std::size(lettres));
}

}  // namespace
}  // namespace tabrelle
