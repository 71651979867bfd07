// What a screen reader finds in the window: the French names of the keys and the value shown
// on the result panel. What it says as things change goes through the Annonceur.
#pragma once

#include <QString>

class QWidget;

namespace tabrelle::accessibilite {

// Accessible name and description of Touche(index), index 0 to 35.
QString NomTouche(int index);
QString DescriptionTouche(int index);

// Gives `panneau` the text shown as its accessible name and value and signals a change.
void AnnonceResultat(QWidget* panneau, const QString& texte);

}  // namespace tabrelle::accessibilite
