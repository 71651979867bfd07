// tabrelle: the calculator's window.
#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

#include "platform/qt/demarrage_qt.h"
#include "platform/qt/qt_mesure.h"
#include "platform/qt/repetition_x11.h"
#include "qt/fenetre.h"
#include "qt/ligne_commande.h"
#include "qt/traductions_qt.h"

int main(int argc, char** argv) {
  // --help and --version need no display.
  if (const auto statut = tabrelle::fenetreqt::RepondAvantQt(argc, argv, std::cout)) return *statut;
  // A bad environment ends in one line and status 1, or is set right, never in an abort or a
  // window that never shows.
  tabrelle::AssainitEchelle("tabrelle", std::cerr);
  tabrelle::GardeDemarrage garde("tabrelle", argc, argv);
  QApplication app(argc, argv);
  garde.Fin();
  tabrelle::SignalePolicesManquantes("tabrelle", std::cerr);
  tabrelle::fenetreqt::NommeApplication();
  tabrelle::fenetreqt::InstalleTraductionsQt(app, QLocale::system());
  QCommandLineParser options;
  const QCommandLineOption zoom(QStringLiteral("zoom"),
                                QStringLiteral("Zoom for this run: 1, 1.5, 2, 3 or 4."),
                                QStringLiteral("Z"));
  options.addOption(zoom);
  options.process(app);
  // A held key acts once when let go, however busy the machine (off X11 nothing to ask).
  tabrelle::DemandeRepetitionDetectable();
  tabrelle::fenetreqt::FenetreTabrelle fenetre;  // sets its own icon
  if (options.isSet(zoom)) {
    bool ok = false;
    const double z = options.value(zoom).toDouble(&ok);
    // For this run only: the remembered zoom stays.
    if (ok) fenetre.Zoome(z, false);
  }
  fenetre.show();
  return app.exec();
}
