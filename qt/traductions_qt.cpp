#include "qt/traductions_qt.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#include <cstring>
#include <utility>

namespace tabrelle::fenetreqt {

namespace {

bool FichierLisible(const QString& nom) {
  const QFileInfo info(nom);
  return info.isReadable() && info.isFile();
}

// Asked by Qt when the application starts and whenever a translation is installed.
bool EstLeSensDeLEcriture(const char* context, const char* sourceText) {
  return context != nullptr && sourceText != nullptr &&
         std::strcmp(context, "QGuiApplication") == 0 &&
         std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0;
}

}  // namespace

TraductionDifferee::TraductionDifferee(QLocale langue, QObject* parent)
    : QTranslator(parent),
      langue_(std::move(langue)),
      deGaucheADroite_(langue_.textDirection() == Qt::LeftToRight) {}

const QTranslator* TraductionDifferee::Lue() const {
  if (EstLue()) return &interne_;
  const std::lock_guard garde(verrou_);
  switch (etat_.load(std::memory_order_relaxed)) {
    case Etat::Lue:
      return &interne_;
    case Etat::EnLecture:
      return nullptr;
    case Etat::AttendUnTexte:
      break;
  }
  etat_.store(Etat::EnLecture, std::memory_order_relaxed);
  // No file, or one that cannot be read, leaves an empty translation: Qt's English texts.
  const QString fichier =
      FichierTraductionQt(langue_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!fichier.isEmpty()) (void)interne_.load(fichier);
  etat_.store(Etat::Lue, std::memory_order_release);
  return &interne_;
}

QString TraductionDifferee::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const {
  // Qt reads "LTR" or "RTL" here and takes left to right for no answer: a language written
  // left to right needs no file for it.
  if (deGaucheADroite_ && !EstLue() && EstLeSensDeLEcriture(context, sourceText)) return {};
  const QTranslator* t = Lue();
  return t ? t->translate(context, sourceText, disambiguation, n) : QString();
}

QString FichierTraductionQt(const QLocale& langue, const QString& dossier) {
  const QString debut = dossier + QStringLiteral("/qtbase_");
  QStringList langues = langue.uiLanguages();
  for (qsizetype i = langues.size() - 1; i >= 0; --i) {
    const QString minuscules = langues.at(i).toLower();
    if (minuscules != langues.at(i)) langues.insert(i + 1, minuscules);
  }
  for (QString nom : std::as_const(langues)) {
    nom.replace(u'-', u'_');
    for (;;) {
      if (const QString f = debut + nom + QStringLiteral(".qm"); FichierLisible(f)) return f;
      if (const QString f = debut + nom; FichierLisible(f)) return f;
      const qsizetype dernier = nom.lastIndexOf(u'_');
      if (dernier <= 0) break;
      nom.truncate(dernier);
    }
  }
  return {};
}

TraductionDifferee* InstalleTraductionsQt(QCoreApplication& app, const QLocale& langue) {
  // Installing it asks the direction of writing, at once; the file waits for a text.
  auto* traduction = new TraductionDifferee(langue, &app);
  if (!app.installTranslator(traduction)) {
    delete traduction;
    return nullptr;
  }
  return traduction;
}

}  // namespace tabrelle::fenetreqt
