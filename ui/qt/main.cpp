// tabrelle: the calculator's window.
#include <QApplication>

#include <iostream>

#include "platform/qt/demarrage_qt.h"
#include "platform/qt/qt_mesure.h"
#include "platform/qt/repetition_x11.h"
#include "ui/qt/fenetre.h"

int main(int argc, char** argv) {
  // A bad environment ends in one line and status 1, or is set right, never in an abort or a
  // window that never shows.
  tabrelle::AssainitEchelle("tabrelle", std::cerr);
  tabrelle::GardeDemarrage garde("tabrelle", argc, argv);
  QApplication app(argc, argv);
  garde.Fin();
  tabrelle::SignalePolicesManquantes("tabrelle", std::cerr);
  tabrelle::fenetreqt::NommeApplication();
  // A held key acts once when let go, however busy the machine (off X11 nothing to ask).
  tabrelle::DemandeRepetitionDetectable();
  tabrelle::fenetreqt::FenetreTabrelle fenetre;  // sets its own icon
  fenetre.show();
  return app.exec();
}
