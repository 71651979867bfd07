// Text widths as the window measures and paints them.
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/qt/qt_mesure.h"

namespace tabrelle {
namespace {

class Mesure : public ::testing::Test {
 protected:
  MesureQt mesure;
};

TEST_F(Mesure, FamiliesAreTheMetricCompatibleFonts) {
  struct Cas {
    const char16_t* nom;
    const char* famille;
  };
  for (const Cas& c :
       {Cas{u"Arial", "Liberation Sans"}, Cas{u"Times New Roman", "Liberation Serif"},
        Cas{u"Comic Sans MS", "Comic Neue"}, Cas{u"Symbol", "DejaVu Sans"},
        Cas{u"math12", "DejaVu Sans"}}) {
    SCOPED_TRACE(c.famille);
    EXPECT_EQ(QFontInfo(PoliceQt({c.nom, 9})).family().toStdString(), c.famille);
  }
}

TEST_F(Mesure, SizesAreWholePixelsAt96Dpi) {
  EXPECT_EQ(PoliceQt({u"Arial", 9}).pixelSize(), 12);
  EXPECT_EQ(PoliceQt({u"Arial", 6.75}).pixelSize(), 9);
  EXPECT_EQ(PoliceQt({u"Symbol", 14.25, true}).pixelSize(), 19);
  EXPECT_TRUE(PoliceQt({u"Times New Roman", 9.75, true, true}).bold());
  EXPECT_TRUE(PoliceQt({u"Times New Roman", 9.75, true, true}).italic());
}

TEST_F(Mesure, WidthsAreTwipsAndAddUp) {
  const Police arial{u"Arial", 9};
  // Liberation Sans has Arial's advances: a space is 569/2048 em, 12 px at 96 dpi.
  EXPECT_NEAR(mesure.Largeur(arial, u" "), 569.0 / 2048 * 12 * 15, 1.0);
  EXPECT_DOUBLE_EQ(mesure.Largeur(arial, u""), 0);
  EXPECT_NEAR(mesure.Largeur(arial, u"12"), 2 * mesure.Largeur(arial, u"1"), 1e-6);
  // Bigger and bolder is wider.
  EXPECT_GT(mesure.Largeur({u"Arial", 12}, u"88"), mesure.Largeur(arial, u"88"));
  EXPECT_GT(mesure.Largeur({u"Arial", 9, true}, u"Min"), mesure.Largeur(arial, u"Min"));
  // The signs drawn in the Symbol font's stead are really there (not an empty box).
  for (const char16_t* signe : {u"√", u"↵", u"π", u"←", u"⇐", u"⇒", u"≈"}) {
    EXPECT_TRUE(
        QFontMetricsF(PoliceQt({u"Symbol", 12})).inFont(QString::fromStdU16String(signe).at(0)));
    EXPECT_GT(mesure.Largeur({u"Symbol", 12}, signe), 0);
  }
}

TEST_F(Mesure, PaintedAdvanceMatchesTheMeasure) {
  // Draw at twice the pixel ratio, as on a high-density screen: the text still ends where the
  // measure says.
  const Police police{u"Times New Roman", 9};
  const Texte texte = u"cos sin tan";
  QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(PoliceQt(police));
  const QRectF lien = p.boundingRect(QRectF(0, 0, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                                     QString::fromStdU16String(texte));
  p.end();
  EXPECT_NEAR(lien.width() * 15, mesure.Largeur(police, texte), 15.0);
}

}  // namespace
}  // namespace tabrelle
