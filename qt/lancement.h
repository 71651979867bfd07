// The program's start, shared by main() and the start-up probe of the benchmarks so that both
// pay for the same steps: the environment's checks, the application, the window shown.
#pragma once

#include <QApplication>

#include <memory>

#include "qt/fenetre.h"

namespace tabrelle::fenetreqt {

class Lancement {
 public:
  // Exits the program on a display that cannot be opened or an option it does not know.
  // `argc` must outlive the object: the application keeps a reference to it.
  Lancement(int& argc, char** argv);
  ~Lancement();
  Lancement(const Lancement&) = delete;
  Lancement& operator=(const Lancement&) = delete;

  QApplication& Application() { return *app_; }
  FenetreTabrelle& Fenetre() { return *fenetre_; }

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<FenetreTabrelle> fenetre_;
};

}  // namespace tabrelle::fenetreqt
