#include "ui/qt/accessibilite.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QLabel>
#include <QWidget>

#include "ui/textes_touches.h"

namespace tabrelle::accessibilite {

namespace {

constexpr const char* NomAnnonceRefus = "tabrelle-annonce-refus";

}  // namespace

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

void AnnonceRefus(QWidget* fenetre) {
  if (fenetre == nullptr) return;
  // Qt 6.4 has no announcement event: an alert on a label that holds the text is what screen
  // readers read out. The label has no size, so nothing of it is seen.
  auto* annonce = fenetre->findChild<QLabel*>(NomAnnonceRefus, Qt::FindDirectChildrenOnly);
  if (annonce == nullptr) {
    annonce = new QLabel(QString::fromUtf8("Touche refusée"), fenetre);
    annonce->setObjectName(NomAnnonceRefus);
    annonce->setAccessibleName(annonce->text());
    annonce->setGeometry(0, 0, 0, 0);
    annonce->show();
  }
  QAccessibleEvent alerte(annonce, QAccessible::Alert);
  QAccessible::updateAccessibility(&alerte);
}

}  // namespace tabrelle::accessibilite
