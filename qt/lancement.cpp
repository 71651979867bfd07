#include "qt/lancement.h"

#include <QCommandLineParser>

#include <cstdio>
#include <optional>

#include "platform/qt/demarrage_qt.h"
#include "platform/qt/qt_mesure.h"
#include "platform/qt/repetition_x11.h"
#include "qt/traductions_qt.h"

namespace tabrelle::fenetreqt {

namespace {

// The zoom asked for on the command line; ends the program on an option it does not know.
std::optional<double> ZoomDemande(QApplication& app) {
  QCommandLineParser options;
  const QCommandLineOption zoom(QStringLiteral("zoom"),
                                QStringLiteral("Zoom for this run: 1, 1.5, 2, 3 or 4."),
                                QStringLiteral("Z"));
  options.addOption(zoom);
  options.process(app);
  if (!options.isSet(zoom)) return std::nullopt;
  bool ok = false;
  const double z = options.value(zoom).toDouble(&ok);
  if (!ok) return std::nullopt;
  return z;
}

}  // namespace

Lancement::Lancement(int& argc, char** argv) {
  // Messages go through stdio: a C++ stream (<iostream>'s) would build the standard locale
  // and its facets at every start, for lines that are almost never written.
  // A bad environment ends in one line and status 1, or is set right, never in an abort or a
  // window that never shows.
  AssainitEchelle("tabrelle", stderr);
  {
    GardeDemarrage garde("tabrelle", argc, argv);
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  SignalePolicesManquantes("tabrelle", stderr);
  NommeApplication();
  InstalleTraductionsQt(*app_, QLocale::system());
  // Qt has taken its own options out of argc: the usual start has nothing left to parse, and
  // the parser's code is not even brought in.
  const std::optional<double> zoom = argc > 1 ? ZoomDemande(*app_) : std::nullopt;
  // A held key acts once when let go, however busy the machine (off X11 nothing to ask).
  DemandeRepetitionDetectable();
  fenetre_ = std::make_unique<FenetreTabrelle>();  // sets its own icon
  // For this run only: the remembered zoom stays.
  if (zoom) fenetre_->Zoome(*zoom, false);
  fenetre_->show();
}

// The window goes before the application it belongs to.
Lancement::~Lancement() {
  fenetre_.reset();
  app_.reset();
}

}  // namespace tabrelle::fenetreqt
