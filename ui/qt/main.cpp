// tabrelle: the calculator's window.
#include <QApplication>

#include "ui/qt/fenetre.h"
#include "ui/qt/icones.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tabrelle"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tabrelle"));
  QApplication::setWindowIcon(tabrelle::fenetreqt::IconeTabrelle());
  tabrelle::fenetreqt::FenetreTabrelle fenetre;
  fenetre.show();
  return app.exec();
}
