// The history window: the session's finished calculations, newest first, in the display's
// fonts. A click copies an entry's line; Ctrl+C copies the selected one.
#pragma once

#include <QListWidget>

#include "ui/historique.h"

namespace tabrelle::fenetreqt {

class FenetreHistorique final : public QListWidget {
 public:
  explicit FenetreHistorique(QWidget* parent = nullptr);
  void Montre(const tabrelle::Historique& h);
  // The line of the selected entry to the clipboard.
  void CopieSelection() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace tabrelle::fenetreqt
