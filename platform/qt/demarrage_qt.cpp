/*
 * Checks the scale variables in the environment, and takes over Qt's messages while the
 * application is being constructed. The guard installs a message handler that works on one
 * process-wide state: ordinary messages queue there under a mutex, while a fatal one becomes a
 * single line, built from the requested platform, the display variables and Qt's own text, and
 * ends the process. Ending the guard restores the previous handler first, then replays the queue
 * through it.
 */
#include "platform/qt/demarrage_qt.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace tabrelle {

namespace {

// The window is 138 × 248 pixels at 1: below half its texts cannot be read, above 8 it fits
// no screen.
constexpr double EchelleMin = 0.5;
constexpr double EchelleMax = 8;

bool FacteurUtilisable(std::string_view texte) {
  bool ok = false;
  // Read as Qt reads it.
  const double f = QByteArray(texte.data(), static_cast<qsizetype>(texte.size())).toDouble(&ok);
  // The range test also refuses values that parse but are no usable factor: NaN fails both
  // comparisons and infinity exceeds the maximum.
  return ok && f >= EchelleMin && f <= EchelleMax;
}

// Keeps the text before the first ';' or ':', so "xcb:opt;wayland" gives "xcb"; with neither
// present, find_first_of returns npos and the whole text stays.
std::string Premiere(std::string_view liste) {
  return std::string(liste.substr(0, liste.find_first_of(";:")));
}

struct Demande {
  std::string plateforme, origine;
};

// The platform asked for on the command line, which Qt takes before QT_QPA_PLATFORM.
Demande PlateformeDemandee(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // A trailing -platform with no value after it matches nothing here, so the environment
    // variable can still decide.
    if ((a == "-platform" || a == "--platform") && i + 1 < argc) return {argv[i + 1], "-platform"};
    for (std::string_view prefixe : {"-platform=", "--platform="})
      if (a.starts_with(prefixe)) return {std::string(a.substr(prefixe.size())), "-platform"};
  }
  return {qEnvironmentVariable("QT_QPA_PLATFORM").toStdString(), "QT_QPA_PLATFORM"};
}

struct Notice {
  QtMsgType type;
  std::string categorie;
  QString message;
};

// One guard at a time, for the one application of the program.
struct EtatGarde {
  std::string programme;
  Demande demande;
  std::vector<Notice> notices;
  QtMessageHandler precedent = nullptr;
  std::mutex verrou;  // Qt's threads may speak during the start too
};
// Never freed: one of Qt's threads may still be in the handler when the guard ends.
EtatGarde& Garde() {
  static EtatGarde etat;
  return etat;
}

void Retient(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
  EtatGarde& garde = Garde();
  const std::lock_guard<std::mutex> verrou(garde.verrou);
  if (type != QtFatalMsg) {
    // The category is copied into a string because the notice outlives this call: Fin() replays it
    // later.
    garde.notices.push_back({type, contexte.category != nullptr ? contexte.category : "", message});
    return;
  }
  const std::string ligne = garde.programme + ": " +
                            CauseSansFenetre(garde.demande.plateforme, garde.demande.origine,
                                             qEnvironmentVariable("DISPLAY").toStdString(),
                                             qEnvironmentVariable("WAYLAND_DISPLAY").toStdString(),
                                             message.toStdString()) +
                            "\n";
  std::fputs(ligne.c_str(), stderr);
  // _Exit runs no destructors and need not flush stdio, hence the explicit flush; the notices
  // queued so far are dropped with the process.
  std::fflush(stderr);
  // Inside the application's constructor: nothing is left to tidy, and Qt would abort.
  std::_Exit(1);
}

}  // namespace

std::optional<std::string> EchelleInutilisable(std::string_view variable, std::string_view valeur) {
  // Empty is as unset for Qt.
  if (valeur.empty()) return std::nullopt;
  bool utilisable = true;
  if (variable == "QT_SCREEN_SCALE_FACTORS") {
    // "2;1" or "HDMI-1=2;eDP-1=1": every factor must be usable.
    std::string_view reste = valeur;
    while (utilisable && !reste.empty()) {
      const std::size_t fin = reste.find(';');
      std::string_view entree = reste.substr(0, fin);
      if (const std::size_t egal = entree.rfind('='); egal != std::string_view::npos)
        entree = entree.substr(egal + 1);
      // One bad entry condemns the whole list: in "HDMI-1=2;eDP-1=9" the 2 passes, the 9 is above
      // 8 and the loop stops. An empty entry between two semicolons fails too, but a final ';'
      // leaves nothing to test.
      utilisable = FacteurUtilisable(entree);
      reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);
    }
  } else {
    utilisable = FacteurUtilisable(valeur);
  }
  if (utilisable) return std::nullopt;
  return std::string(variable) + "=" + std::string(valeur) +
         " is ignored: a scale factor is a number from 0.5 to 8";
}

void AssainitEchelle(std::string_view programme, std::FILE* erreurs) {
  for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
    if (!qEnvironmentVariableIsSet(variable)) continue;
    const std::string valeur = qgetenv(variable).toStdString();
    if (const auto raison = EchelleInutilisable(variable, valeur)) {
      const std::string ligne = std::string(programme) + ": " + *raison + "\n";
      std::fputs(ligne.c_str(), erreurs);
      // The whole variable goes, including any usable entries of a list.
      qunsetenv(variable);
    }
  }
}

std::string CauseSansFenetre(std::string_view plateforme, std::string_view origine,
                             std::string_view display, std::string_view wayland,
                             std::string_view messageQt) {
  const std::string nom = Premiere(plateforme);
  const std::string_view cle = "Available platform plugins are: ";
  std::string disponibles;
  if (const std::size_t i = messageQt.find(cle); i != std::string_view::npos) {
    // Cuts the list out of Qt's sentence: "...plugins are: xcb, offscreen." leaves "xcb,
    // offscreen". It stays empty when the phrase is absent, which skips the unknown-platform test
    // below.
    disponibles = messageQt.substr(i + cle.size());
    disponibles = disponibles.substr(0, disponibles.find_first_of(".\n"));
  }
  const std::string debut = "cannot open the window: ";
  // Another fatal error of the start: Qt's first line says it.
  if (!messageQt.empty() && messageQt.find("platform plugin") == std::string_view::npos)
    return debut + std::string(messageQt.substr(0, messageQt.find('\n')));
  // The separators added at both ends make the search match whole names only: "wayland" is not
  // found in ", wayland-egl, xcb,".
  if (!nom.empty() && !disponibles.empty() &&
      (", " + disponibles + ",").find(", " + nom + ",") == std::string::npos)
    return debut + "there is no display platform \"" + nom + "\" (" + std::string(origine) +
           "); there are " + disponibles;
  if (nom.empty() || nom == "xcb") {
    if (display.empty()) return debut + "no X display (DISPLAY is not set)";
    return debut + "cannot connect to the X display \"" + std::string(display) + "\"";
  }
  // The prefix test also takes variants such as "wayland-egl".
  if (nom.starts_with("wayland")) {
    if (wayland.empty()) return debut + "no Wayland display (WAYLAND_DISPLAY is not set)";
    return debut + "cannot connect to the Wayland display \"" + std::string(wayland) + "\"";
  }
  return debut + "the display platform \"" + nom + "\" did not start";
}

GardeDemarrage::GardeDemarrage(std::string_view programme, int argc, char** argv) {
  EtatGarde& garde = Garde();
  garde.programme = programme;
  garde.demande = PlateformeDemandee(argc, argv);
  // Installed last, because a fatal message can call Retient at once and it reads the program name
  // and the request stored above.
  garde.precedent = qInstallMessageHandler(Retient);
}

GardeDemarrage::~GardeDemarrage() {
  Fin();
}

void GardeDemarrage::Fin() {
  // Makes a second call harmless, so the destructor can follow an explicit Fin().
  if (!active_) return;
  active_ = false;
  EtatGarde& garde = Garde();
  // Must precede the replay: with Retient still installed, qt_message_output would only queue each
  // notice again.
  qInstallMessageHandler(garde.precedent);
  std::vector<Notice> notices;
  {
    // The lock covers just the swap; the replay works on a local vector, so the previous handler
    // runs without the mutex held.
    const std::lock_guard<std::mutex> verrou(garde.verrou);
    notices.swap(garde.notices);
  }
  for (const Notice& n : notices) {
    // The context points into n.categorie, which lives through the call; file, line and function
    // were not kept, so they are passed as null or 0.
    const QMessageLogContext contexte(nullptr, 0, nullptr,
                                      n.categorie.empty() ? nullptr : n.categorie.c_str());
    qt_message_output(n.type, contexte, n.message);
  }
}

}  // namespace tabrelle
