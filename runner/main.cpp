// tabrelle-script: replays clicks and key releases on the calculator without a display and
// prints its state as JSON.
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/options_immediates.h"
#include "platform/qt/qt_mesure.h"
#include "runner/commands.h"
#include "runner/flux.h"
#include "tabrelle_version.h"

namespace {

constexpr const char* Aide =
    "Utilisation : tabrelle-script [FICHIER]\n"
    "Rejoue sans écran, sur la calculatrice Tabrelle, les clics et les touches d'un script,\n"
    "et écrit en JSON l'état de la calculatrice (dump), ce qui l'entoure (session) et\n"
    "la valeur exacte (exact).\n"
    "\n"
    "Le script est lu dans FICHIER, ou sur l'entrée standard sans FICHIER. Un fichier dont\n"
    "le nom ressemble à une option se donne par son chemin : tabrelle-script ./--help\n"
    "\n"
    "Options (seules sur la ligne) :\n"
    "  --help      affiche cette aide et quitte\n"
    "  --version   affiche la version et quitte\n"
    "\n"
    "Code de retour : 0 quand le script va jusqu'au bout ; 2 pour une commande refusée,\n"
    "une entrée illisible, une sortie impossible à écrire, un FICHIER qui ne s'ouvre pas\n"
    "ou plus d'un argument.\n"
    "\n"
    "Fichiers : aucun réglage n'est lu ni écrit (pas même ~/.config/Tabrelle/Tabrelle.conf,\n"
    "celui de la fenêtre) ; --zoom est une option de la fenêtre seule.\n"
    "\n"
    "Voir aussi : tabrelle(1), et « man tabrelle-script » pour les commandes.\n";

void Erreur(const std::string& message) {
  tabrelle::DestinationDescripteur(STDERR_FILENO).Ecrit("tabrelle-script: " + message + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  switch (tabrelle::OptionImmediateScript(argc, argv)) {
    case tabrelle::OptionImmediate::Aide:
      std::cout << Aide << std::flush;
      return std::cout ? 0 : 2;
    case tabrelle::OptionImmediate::Version:
      std::cout << "tabrelle-script " TABRELLE_VERSION "\n" << std::flush;
      return std::cout ? 0 : 2;
    case tabrelle::OptionImmediate::Aucune:
      break;
  }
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
  tabrelle::SignalePolicesManquantes("tabrelle-script", stderr);

  tabrelle::MesureQt mesure;
  tabrelle::SeanceScript seance(mesure);
  tabrelle::SourceDescripteur entree(fd);
  tabrelle::DestinationDescripteur sortie(STDOUT_FILENO), erreurs(STDERR_FILENO);
  return tabrelle::ExecuteScript(seance, entree, sortie, erreurs);
}
