// tabrelle: the calculator's window.
#include <QApplication>

#include "platform/qt/repetition_x11.h"
#include "ui/qt/fenetre.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tabrelle::fenetreqt::NommeApplication();
  // A held key acts once when let go, however busy the machine (off X11 nothing to ask).
  tabrelle::DemandeRepetitionDetectable();
  tabrelle::fenetreqt::FenetreTabrelle fenetre;  // sets its own icon
  fenetre.show();
  return app.exec();
}
