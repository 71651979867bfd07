#include "qt/annonceur.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace tabrelle::fenetreqt {

namespace {

// The interface Qt would give a bare widget, with the role a screen reader speaks on sight.
QAccessibleInterface* Interface(const QString&, QObject* objet) {
  if (auto* annonceur = dynamic_cast<Annonceur*>(objet))
    return new QAccessibleWidget(annonceur, QAccessible::Notification);
  return nullptr;
}

// A pause between two announced texts, read as the end of a sentence.
const QString Separateur = QStringLiteral(". ");

}  // namespace

Annonceur::Annonceur(QWidget* parent) : QWidget(parent) {
  static const bool installee = (QAccessible::installFactory(&Interface), true);
  (void)installee;
  setObjectName(QStringLiteral("Annonceur"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  // Not shown with the window: its first appearance is its first announcement.
  hide();
}

void Annonceur::Annonce(const QString& texte) {
  if (texte.isEmpty()) return;
  const bool premier = attente_.isEmpty();
  if (!premier) attente_ += Separateur;
  attente_ += texte;
  if (premier) QTimer::singleShot(0, this, [this] { Publie(); });
}

void Annonceur::Publie() {
  if (attente_.isEmpty()) return;
  setAccessibleName(attente_);
  attente_.clear();
  // Appearing is what makes the notification heard; hidden first, it appears anew each time.
  hide();
  show();
}

}  // namespace tabrelle::fenetreqt
