// Qt's own texts follow the user's language when Qt's translations are installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdlib>
#include <string>

#include "qt/traductions_qt.h"

namespace tabrelle::fenetreqt {
namespace {

// The standard buttons' text, as Qt's dialogs and message boxes write it.
std::string Annuler() {
  return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString();
}

void Retire(QTranslator* traduction) {
  QCoreApplication::removeTranslator(traduction);
  delete traduction;
}

bool FrancaisInstalle() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm");
}

struct CasLangue {
  const char* langue;
  bool traduite;
  const char* annuler;
};

TEST(TraductionsQt, QtsTextsAreInTheLanguageAsked) {
  if (!FrancaisInstalle()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  const CasLangue cas[] = {
      {"fr_FR", true, "Annuler"},
      {"fr_CA", true, "Annuler"},
      {"de_DE", true, "Abbrechen"},
      {"C", false, "Cancel"},
  };
  for (const CasLangue& c : cas) {
    SCOPED_TRACE(c.langue);
    QTranslator* traduction = InstalleTraductionsQt(*qApp, QLocale(QString::fromLatin1(c.langue)));
    EXPECT_EQ(traduction != nullptr, c.traduite);
    EXPECT_EQ(Annuler(), c.annuler);
    Retire(traduction);
    EXPECT_EQ(Annuler(), "Cancel");
  }
}

// Run with LANG=fr_FR.UTF-8 (ctest's traductions_tests_fr): the window's start-up call.
TEST(TraductionsQt, TheSystemsFrenchIsLoaded) {
  const char* lang = std::getenv("LANG");
  if (!lang || std::string(lang) != "fr_FR.UTF-8") GTEST_SKIP() << "LANG is not fr_FR.UTF-8";
  ASSERT_TRUE(FrancaisInstalle()) << "qt6-translations-l10n is not installed";
  QTranslator* traduction = InstalleTraductionsQt(*qApp, QLocale::system());
  ASSERT_NE(traduction, nullptr);
  EXPECT_EQ(Annuler(), "Annuler");
  Retire(traduction);
}

}  // namespace
}  // namespace tabrelle::fenetreqt
