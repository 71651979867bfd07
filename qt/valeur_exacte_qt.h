// The exact value's window: the session's panel drawn in the display's fonts, the fraction
// stacked (numerator, bar, denominator), the digits that repeat overlined, then the prime
// factors, the Euclidean division and the simplification, or a sentence.
#pragma once

#include <QString>
#include <QWidget>

#include <QStringList>

#include <functional>

#include "ui/panneau_exact.h"

namespace tabrelle::fenetreqt {

// The user's setting that remembers the window shown.
inline const QString CleValeurExacte = QStringLiteral("fenetre/valeurExacte");

class FenetreValeurExacte final : public QWidget {
 public:
  // `fermee` is called when the desktop closes the window.
  FenetreValeurExacte(QWidget* parent, std::function<void()> fermee);
  // Draws `p` at the window's zoom and takes the size it needs, at most `largeurMax` pixels
  // wide: longer lines wrap.
  void Montre(const PanneauExact& p, int largeurMax);
  const PanneauExact& Panneau() const { return panneau_; }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Lays the panel out on `p`, or only measures it when `p` is null; returns the size.
  QSize Dispose(class QPainter* p) const;

  PanneauExact panneau_;
  int largeurMax_ = 0;
  std::function<void()> fermee_;
};

}  // namespace tabrelle::fenetreqt
