#include "qt/traductions_qt.h"

#include <QLibraryInfo>

namespace tabrelle::fenetreqt {

QTranslator* InstalleTraductionsQt(QCoreApplication& app, const QLocale& langue) {
  auto* traduction = new QTranslator(&app);
  // Tried in the order of the user's languages: qtbase_fr_FR, then qtbase_fr.
  if (!traduction->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !app.installTranslator(traduction)) {
    delete traduction;
    return nullptr;
  }
  return traduction;
}

}  // namespace tabrelle::fenetreqt
