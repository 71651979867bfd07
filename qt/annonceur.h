// Speaks a short text through the screen reader, wherever the focus is.
#pragma once

#include <QString>
#include <QWidget>

namespace tabrelle::fenetreqt {

// A zero-sized child of the window whose accessible role is a notification. Each announcement
// gives it the text as its accessible name, then hides and shows it again.
//
// Why this way: Qt 6.4 has no announcement API and no object attributes (no live region);
// screen readers present a name change only on the object that has the focus, and giving the
// focus holder the text as its name breaks them. A notification that appears is spoken
// wherever the focus is, even when its text is the same as the last one, so the focus stays
// on its holder and nothing is seen.
class Annonceur final : public QWidget {
 public:
  explicit Annonceur(QWidget* parent);

  // Announces `texte`. Texts announced in the same turn of the event loop are spoken as one,
  // in order, so that none is cut short by the next.
  void Annonce(const QString& texte);

  // The texts waiting for the next turn of the event loop, joined.
  const QString& EnAttente() const { return attente_; }

 private:
  void Publie();

  QString attente_;
};

}  // namespace tabrelle::fenetreqt
