#include "qt/annonceur.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace tabrelle::fenetreqt {

namespace {

const QString NomVoix = QStringLiteral("AnnonceurVoix");

// The interfaces Qt would give bare widgets, with the roles a screen reader needs: the status
// bar, and in it the notification it speaks on sight.
QAccessibleInterface* Interface(const QString&, QObject* objet) {
  if (auto* annonceur = dynamic_cast<Annonceur*>(objet))
    return new QAccessibleWidget(annonceur, QAccessible::StatusBar);
  auto* widget = qobject_cast<QWidget*>(objet);
  if (widget && widget->objectName() == NomVoix && dynamic_cast<Annonceur*>(widget->parent()))
    return new QAccessibleWidget(widget, QAccessible::Notification);
  return nullptr;
}

// A pause between two announced texts, read as the end of a sentence.
const QString Separateur = QStringLiteral(". ");

}  // namespace

Annonceur::Annonceur(QWidget* parent) : QWidget(parent), voix_(new QWidget(this)) {
  static const bool installee = (QAccessible::installFactory(&Interface), true);
  (void)installee;
  setObjectName(QStringLiteral("Annonceur"));
  voix_->setObjectName(NomVoix);
  for (QWidget* w : {static_cast<QWidget*>(this), voix_}) {
    w->setFocusPolicy(Qt::NoFocus);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setGeometry(0, 0, 0, 0);
  }
  // Not shown with the window: its first appearance is its first announcement.
  voix_->hide();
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
  voix_->setAccessibleName(attente_);
  attente_.clear();
  // Appearing is what makes the notification heard; hidden first, it appears anew each time.
  voix_->hide();
  voix_->show();
}

}  // namespace tabrelle::fenetreqt
