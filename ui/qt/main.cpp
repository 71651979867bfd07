// tabrelle: the calculator's window.
#include <QApplication>

#include "ui/qt/fenetre.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tabrelle"));
  // Matches the desktop entry, where the desktop looks up the icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("tabrelle"));
  tabrelle::fenetreqt::FenetreTabrelle fenetre;  // sets its own icon
  fenetre.show();
  return app.exec();
}
