// The name the window gives the desktop: Wayland compositors and docks find the desktop entry,
// and its icon, by it, so it must be the file that is installed.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include "qt/fenetre.h"

namespace tabrelle::fenetreqt {
namespace {

TEST(NomApplication, IsTheNameOfTheInstalledDesktopEntry) {
  NommeApplication();
  const QString nom = QGuiApplication::desktopFileName();
  EXPECT_FALSE(nom.endsWith(QStringLiteral(".desktop"))) << "Qt adds the suffix itself";
  const QString entree = QStringLiteral(TABRELLE_DATA "/%1.desktop").arg(nom);
  EXPECT_TRUE(QFileInfo::exists(entree)) << entree.toStdString();
  EXPECT_EQ(QGuiApplication::applicationName(), QStringLiteral("Tabrelle"));
  // X docks match the window to its entry by WM_CLASS, whose class Qt takes from the
  // application's name.
  QFile fichier(entree);
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString texte = QString::fromUtf8(fichier.readAll());
  EXPECT_TRUE(texte.contains(
      QStringLiteral("\nStartupWMClass=%1\n").arg(QGuiApplication::applicationName())))
      << texte.toStdString();
  // The zoom and always on top are kept in the user's settings, in a folder of the program's.
  EXPECT_TRUE(QSettings().fileName().endsWith(QStringLiteral("/Tabrelle/Tabrelle.conf")))
      << QSettings().fileName().toStdString();
}

}  // namespace
}  // namespace tabrelle::fenetreqt
