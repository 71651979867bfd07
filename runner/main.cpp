// tabrelle-script: replays clicks and key releases on the calculator without a display and
// prints its state as JSON.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/calculatrice.h"
#include "platform/qt/qt_mesure.h"
#include "runner/commands.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: tabrelle-script [FILE]\n";
    return 2;
  }
  std::ifstream fichier;
  if (argc == 2) {
    fichier.open(argv[1], std::ios::binary);
    if (!fichier) {
      std::cerr << "tabrelle-script: cannot read " << argv[1] << '\n';
      return 2;
    }
  }
  // Text is measured with the window's fonts, without any display server.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Standard error belongs to the script's own errors: Qt's notices (a missing runtime
  // folder, font fallbacks) would come before them.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
      std::cerr << message.toStdString() << '\n';
      std::abort();
    }
  });
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  tabrelle::SignalePolicesManquantes("tabrelle-script", std::cerr);

  tabrelle::MesureQt mesure;
  tabrelle::Calculatrice calc(mesure, tabrelle::EcranSysteme{15360, 11520});
  calc.Form_Load();
  std::istream& entree = argc == 2 ? static_cast<std::istream&>(fichier) : std::cin;
  return tabrelle::ExecuteScript(calc, entree, std::cout, std::cerr);
}
