// tabrelle: the calculator's window.
#include <QApplication>
#include <QCommandLineParser>

#include "ui/qt/fenetre.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tabrelle::fenetreqt::NommeApplication();
  QCommandLineParser options;
  options.addHelpOption();
  const QCommandLineOption zoom(QStringLiteral("zoom"),
                                QStringLiteral("Zoom for this run: 1, 1.5, 2, 3 or 4."),
                                QStringLiteral("Z"));
  options.addOption(zoom);
  options.process(app);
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
