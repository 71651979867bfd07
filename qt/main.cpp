// tabrelle: the calculator's window.
#include <cstdio>

#include "qt/lancement.h"
#include "qt/ligne_commande.h"

int main(int argc, char** argv) {
  // --help and --version need no display.
  if (const auto statut = tabrelle::fenetreqt::RepondAvantQt(argc, argv, stdout)) return *statut;
  tabrelle::fenetreqt::Lancement lancement(argc, argv);
  return lancement.Application().exec();
}
