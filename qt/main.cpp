// tabrelle: the calculator's window.
#include "qt/lancement.h"

int main(int argc, char** argv) {
  tabrelle::fenetreqt::Lancement lancement(argc, argv);
  return lancement.Application().exec();
}
