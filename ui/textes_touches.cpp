/*
 * Gives a key its spoken name and description from one table, where the row number is the key
 * index. Both lookups go through the same bounds check, so an index outside the table yields empty
 * text rather than a read past its end. The name is returned as it stands in the table, while the
 * description is built at each call from the row's role and the shortcuts the keyboard table
 * gives.
 */
#include "ui/textes_touches.h"

#include <array>
#include <utility>

#include "core/touches.h"
#include "ui/keyboard.h"

namespace tabrelle {

namespace {

// A row doesn't say which key it is for, so moving one gives its texts to another key. A row too
// few would still compile and leave empty texts at the end.
struct TexteTouche {
  std::string_view nom;
  std::string_view role;  // the description before the shortcuts
};

// By key index.
constexpr std::array<TexteTouche, touche::Nombre> Textes{{
    {"Mettre en mémoire", "Met la valeur affichée dans la mémoire"},
    {"Ajouter à la mémoire", "Ajoute la valeur affichée à la mémoire"},
    {"Rappel de la mémoire", "Écrit le contenu de la mémoire dans le calcul"},
    {"Correction", "Efface le dernier élément du calcul"},
    {"Tout effacer", "Efface tout le calcul"},
    {"Racine carrée", "Racine carrée de ce qui suit"},
    {"Carré", "Élève au carré ce qui précède"},
    {"Cosinus", "Cosinus, en degrés, de ce qui suit"},
    {"Sinus", "Sinus, en degrés, de ce qui suit"},
    {"Tangente", "Tangente, en degrés, de ce qui suit"},
    {"Pi", "Écrit le nombre pi"},
    {"Cube", "Élève au cube ce qui précède"},
    {"Arc cosinus", "Angle en degrés dont le cosinus suit"},
    {"Arc sinus", "Angle en degrés dont le sinus suit"},
    {"Arc tangente", "Angle en degrés dont la tangente suit"},
    {"Sept", "Écrit le chiffre 7"},
    {"Huit", "Écrit le chiffre 8"},
    {"Neuf", "Écrit le chiffre 9"},
    {"Parenthèse ouvrante", "Ouvre une parenthèse"},
    {"Parenthèse fermante", "Ferme la dernière parenthèse ouverte"},
    {"Quatre", "Écrit le chiffre 4"},
    {"Cinq", "Écrit le chiffre 5"},
    {"Six", "Écrit le chiffre 6"},
    {"Multiplier", "Multiplie par ce qui suit ; deux fois, calcul avec constante"},
    {"Diviser", "Divise par ce qui suit ; deux fois, calcul avec constante"},
    {"Un", "Écrit le chiffre 1"},
    {"Deux", "Écrit le chiffre 2"},
    {"Trois", "Écrit le chiffre 3"},
    {"Plus", "Ajoute ce qui suit ; deux fois, calcul avec constante"},
    {"Moins", "Soustrait ce qui suit, ou écrit le signe moins"},
    {"Zéro", "Écrit le chiffre 0"},
    {"Virgule", "Écrit la virgule décimale"},
    {"Fois dix puissance", "Écrit l'exposant de dix du nombre"},
    {"Entrée, résultat", "Termine le calcul et affiche le résultat"},
    {"Défiler vers la gauche", "Montre le début du calcul"},
    {"Défiler vers la droite", "Montre la fin du calcul"},
}};

bool IndexValide(int index) {
  return index >= 0 && index < static_cast<int>(Textes.size());
}

}  // namespace

// The view points into a string literal, so it stays valid after the call.
std::string_view NomTouche(int index) {
  return IndexValide(index) ? Textes[static_cast<std::size_t>(index)].nom : std::string_view();
}

std::string DescriptionTouche(int index) {
  if (!IndexValide(index)) return {};
  std::string d(Textes[static_cast<std::size_t>(index)].role);
  // Each replacement searches again from the start; this ends because neither French name contains
  // the English one it replaces. Without shortcuts the role stands alone, with no trailing full
  // stop.
  if (std::string raccourcis = clavier::RaccourciDecrit(index); !raccourcis.empty()) {
    // Said aloud: the keys by the names a French keyboard gives them.
    for (const auto& [anglais, francais] :
         {std::pair<std::string_view, std::string_view>{"Page Down", "Page suivante"},
          {"Page Up", "Page précédente"}})
      for (std::size_t p; (p = raccourcis.find(anglais)) != std::string::npos;)
        raccourcis.replace(p, anglais.size(), francais);
    d += ". " + raccourcis;
  }
  return d;
}

}  // namespace tabrelle
