// tabrelle: the calculator's window.
#include <QApplication>

#include "ui/qt/fenetre.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tabrelle::fenetreqt::NommeApplication();
  tabrelle::fenetreqt::FenetreTabrelle fenetre;  // sets its own icon
  fenetre.show();
  return app.exec();
}
