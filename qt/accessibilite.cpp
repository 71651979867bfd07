#include "qt/accessibilite.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QWidget>

#include "ui/textes_touches.h"

namespace tabrelle::accessibilite {

QString NomTouche(int index) {
  const std::string_view nom = tabrelle::NomTouche(index);
  return QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
}

QString DescriptionTouche(int index) {
  return QString::fromStdString(tabrelle::DescriptionTouche(index));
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
