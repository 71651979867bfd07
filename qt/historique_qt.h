// The history window: the session's finished calculations, newest first, in the display's
// fonts. A click on an entry, or Ctrl+C on the selected one, chooses it; the session copies it.
#pragma once

#include <QListWidget>

#include <functional>

#include "ui/historique.h"

namespace tabrelle::fenetreqt {

class FenetreHistorique final : public QListWidget {
 public:
  // `choisie` gets the row of an entry chosen, 0 the newest; `fermee` is called when the
  // desktop closes the window.
  FenetreHistorique(QWidget* parent, std::function<void(int)> choisie,
                    std::function<void()> fermee);
  void Montre(const tabrelle::Historique& h);
  // Its font and its rows at the window's zoom `z`, at the size `taille` the window gives it.
  void Zoome(double z, QSize taille);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::function<void(int)> choisie_;
  std::function<void()> fermee_;
  double zoom_ = 0;
};

}  // namespace tabrelle::fenetreqt
