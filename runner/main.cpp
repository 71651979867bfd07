// tabrelle-script: replays clicks and key releases on the calculator without a display and
// prints its state as JSON.
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/qt/qt_mesure.h"
#include "runner/commands.h"
#include "runner/flux.h"

namespace {

void Erreur(const std::string& message) {
  tabrelle::DestinationDescripteur(STDERR_FILENO).Ecrit("tabrelle-script: " + message + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    Erreur("usage: tabrelle-script [FILE]");
    return 2;
  }
  int fd = STDIN_FILENO;
  if (argc == 2) {
    fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      Erreur(std::string("cannot read ") + argv[1]);
      return 2;
    }
  }
  // A reader that went away is an output that cannot be written, reported as such.
  std::signal(SIGPIPE, SIG_IGN);
  // Text is measured with the window's fonts, without any display server.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Standard error belongs to the script's own errors: Qt's notices (a missing runtime
  // folder, font fallbacks) would come before them.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
      Erreur(message.toStdString());
      std::abort();
    }
  });
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  tabrelle::SignalePolicesManquantes("tabrelle-script", std::cerr);

  tabrelle::MesureQt mesure;
  tabrelle::SeanceScript seance(mesure);
  tabrelle::SourceDescripteur entree(fd);
  tabrelle::DestinationDescripteur sortie(STDOUT_FILENO), erreurs(STDERR_FILENO);
  return tabrelle::ExecuteScript(seance, entree, sortie, erreurs);
}
