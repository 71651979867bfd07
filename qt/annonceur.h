// Speaks a short text through the screen reader, wherever the focus is.
#pragma once

#include <QString>
#include <QWidget>

namespace tabrelle::fenetreqt {

// A zero-sized status bar of the window holding a notification. Each announcement gives the
// notification the text as its accessible name, then hides and shows it again.
//
// Why this way: Qt 6.4 has no announcement API and no object attributes (no live region), and
// its name and description changes reach the bus without their text. A notification that
// appears is spoken wherever the focus is, even when its text is the same as the last one, so
// the focus stays on its holder and nothing is seen; inside a status bar, the screen reader
// says it without its role word ("7", not "notification 7").
class Annonceur final : public QWidget {
 public:
  explicit Annonceur(QWidget* parent);

  // Announces `texte`. Texts announced in the same turn of the event loop are spoken as one,
  // in order, so that none is cut short by the next.
  void Annonce(const QString& texte);

  // The texts waiting for the next turn of the event loop, joined.
  const QString& EnAttente() const { return attente_; }
  // The notification that appears with each text.
  QWidget* Voix() const { return voix_; }

 private:
  void Publie();

  QWidget* voix_;
  QString attente_;
};

}  // namespace tabrelle::fenetreqt
