// The name the window gives the desktop: Wayland compositors and docks find the desktop entry,
// and its icon, by it, so it must be the file that is installed.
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
  // The zoom and always on top are kept in the user's settings, in a folder of the program's.
  EXPECT_TRUE(QSettings().fileName().endsWith(QStringLiteral("/Tabrelle/Tabrelle.conf")))
      << QSettings().fileName().toStdString();
}

}  // namespace
}  // namespace tabrelle::fenetreqt
