#include "ui/qt/accessibilite.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QWidget>
#include <array>

#include "core/calculatrice.h"

namespace tabrelle::accessibilite {

namespace {

struct TexteTouche {
  const char* nom;
  const char* description;
};

// By key index; the descriptions end with the keyboard shortcut, when the key has one.
constexpr std::array<TexteTouche, NombreTouches> Textes{{
    {"Mettre en mémoire", "Met la valeur affichée dans la mémoire. Touche M"},
    {"Ajouter à la mémoire", "Ajoute la valeur affichée à la mémoire. Touche Alt+M"},
    {"Rappel de la mémoire", "Écrit le contenu de la mémoire dans le calcul. Touche R"},
    {"Correction", "Efface le dernier élément du calcul. Touche Retour arrière"},
    {"Tout effacer", "Efface tout le calcul. Touche O"},
    {"Racine carrée", "Racine carrée de ce qui suit. Touche Page Down"},
    {"Carré", "Élève au carré ce qui précède. Touche Page Up"},
    {"Cosinus", "Cosinus, en degrés, de ce qui suit. Touche C"},
    {"Sinus", "Sinus, en degrés, de ce qui suit. Touche S"},
    {"Tangente", "Tangente, en degrés, de ce qui suit. Touche T"},
    {"Pi", "Écrit le nombre pi. Touche P"},
    {"Cube", "Élève au cube ce qui précède. Touche U ou B"},
    {"Arc cosinus", "Angle en degrés dont le cosinus suit. Touche Alt+C"},
    {"Arc sinus", "Angle en degrés dont le sinus suit. Touche Alt+S"},
    {"Arc tangente", "Angle en degrés dont la tangente suit. Touche Alt+T"},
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
    {"Fois dix puissance", "Écrit l'exposant de dix du nombre. Touche X"},
    {"Entrée, résultat", "Termine le calcul et affiche le résultat. Touche Entrée ou ="},
    {"Défiler vers la gauche", "Montre le début du calcul. Touche G"},
    {"Défiler vers la droite", "Montre la fin du calcul. Touche D"},
}};

bool IndexValide(int index) {
  return index >= 0 && index < static_cast<int>(Textes.size());
}

}  // namespace

QString NomTouche(int index) {
  return IndexValide(index) ? QString::fromUtf8(Textes[index].nom) : QString();
}

QString DescriptionTouche(int index) {
  return IndexValide(index) ? QString::fromUtf8(Textes[index].description) : QString();
}

void AnnonceResultat(QWidget* panneau, const QString& texte) {
  if (panneau == nullptr) return;
  // setAccessibleName announces only a new text; a repeated result is announced all the same,
  // so that every call is heard once.
  if (panneau->accessibleName() == texte) {
    QAccessibleEvent nom(panneau, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
  } else {
    panneau->setAccessibleName(texte);
  }
  panneau->setAccessibleDescription(texte);
  QAccessibleValueChangeEvent valeur(panneau, texte);
  QAccessible::updateAccessibility(&valeur);
}

}  // namespace tabrelle::accessibilite
