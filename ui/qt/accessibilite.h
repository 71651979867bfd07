// What a screen reader says of the window: the French names of the keys, the value shown on
// the result panel, and the refusal of a key.
#pragma once

#include <QString>

class QWidget;

namespace tabrelle::accessibilite {

// Accessible name and description of Touche(index), index 0 to 35.
QString NomTouche(int index);
QString DescriptionTouche(int index);

// Gives `panneau` the text shown as its accessible name and value and announces a change.
void AnnonceResultat(QWidget* panneau, const QString& texte);
// Announces that the last key was refused.
void AnnonceRefus(QWidget* fenetre);

}  // namespace tabrelle::accessibilite
