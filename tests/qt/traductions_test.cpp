// Qt's own texts follow the user's language when Qt's translations are installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdlib>
#include <fstream>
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

QString Dossier() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool FrancaisInstalle() {
  return QFile::exists(Dossier() + "/qtbase_fr.qm");
}

// Whether the process maps `fichier`, as it does once a translation has read it.
bool Mappe(const QString& fichier) {
  std::ifstream maps("/proc/self/maps");
  const std::string nom = fichier.toStdString();
  for (std::string ligne; std::getline(maps, ligne);)
    if (ligne.ends_with(" " + nom)) return true;
  return false;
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
    TraductionDifferee* traduction =
        InstalleTraductionsQt(*qApp, QLocale(QString::fromLatin1(c.langue)));
    ASSERT_NE(traduction, nullptr);
    EXPECT_EQ(Annuler(), c.annuler);
    EXPECT_EQ(!traduction->Fichier().isEmpty(), c.traduite);
    Retire(traduction);
    EXPECT_EQ(Annuler(), "Cancel");
  }
}

TEST(TraductionsQt, TheFileIsTheOneQtWouldLoad) {
  if (!FrancaisInstalle()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  for (const char* langue : {"fr_FR", "fr_CA", "de_AT", "pt_BR", "pt_PT", "zh_TW", "zh_HK",
                             "sr_Latn_RS", "en_US", "ar_EG", "C", "tlh"}) {
    SCOPED_TRACE(langue);
    const QLocale locale{QString::fromLatin1(langue)};
    QTranslator qt;
    const bool trouve = qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), Dossier());
    EXPECT_EQ(FichierTraductionQt(locale, Dossier()), trouve ? qt.filePath() : QString());
  }
}

TEST(TraductionsQt, TheFileIsReadOnlyWhenATextIsAsked) {
  if (!FrancaisInstalle()) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  const QString fichier = Dossier() + "/qtbase_fr.qm";
  ASSERT_FALSE(Mappe(fichier));
  TraductionDifferee* traduction = InstalleTraductionsQt(*qApp, QLocale(QLocale::French));
  ASSERT_NE(traduction, nullptr);
  // Installing it asks the direction of writing, which French needs no file for.
  EXPECT_FALSE(traduction->EstLue());
  EXPECT_FALSE(Mappe(fichier));
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(Annuler(), "Annuler");
  EXPECT_TRUE(traduction->EstLue());
  EXPECT_EQ(traduction->Fichier(), fichier);
  EXPECT_TRUE(Mappe(fichier));
  Retire(traduction);
}

// A language written right to left turns the application's layout as soon as it is installed.
TEST(TraductionsQt, ARightToLeftLanguageTurnsTheLayout) {
  if (!QFile::exists(Dossier() + "/qtbase_ar.qm")) GTEST_SKIP() << "no Arabic translation";
  TraductionDifferee* traduction = InstalleTraductionsQt(*qApp, QLocale(QLocale::Arabic));
  ASSERT_NE(traduction, nullptr);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  Retire(traduction);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Run with LANG=fr_FR.UTF-8 (ctest's traductions_tests_fr): the window's start-up call.
TEST(TraductionsQt, TheSystemsFrenchIsLoaded) {
  const char* lang = std::getenv("LANG");
  if (!lang || std::string(lang) != "fr_FR.UTF-8") GTEST_SKIP() << "LANG is not fr_FR.UTF-8";
  ASSERT_TRUE(FrancaisInstalle()) << "qt6-translations-l10n is not installed";
  // The user's languages are sought only now, on the first text.
  TraductionDifferee* traduction = InstalleTraductionsQt(*qApp, QLocale::system());
  ASSERT_NE(traduction, nullptr);
  EXPECT_FALSE(traduction->EstLue());
  EXPECT_EQ(Annuler(), "Annuler");
  EXPECT_EQ(traduction->Fichier(), Dossier() + "/qtbase_fr.qm");
  Retire(traduction);
}

}  // namespace
}  // namespace tabrelle::fenetreqt
