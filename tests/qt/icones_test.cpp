// The root sign and the icon, drawn by the window without an SVG renderer, against Qt SVG's
// rendering of their sources: the same pixels, the sign in the boxes of the real root key at
// every zoom and at whole and fractional device pixel ratios, the icon at each of its sizes.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "qt/icones.h"
#include "tests/qt/pilote.h"
#include "ui/confort.h"

namespace tabrelle::fenetreqt {
namespace {

const QString Donnees = QStringLiteral(TABRELLE_DATA);

// data/icons/racine.svg centred in `cadre` as the window drew it through Qt SVG.
void RacineSvg(QSvgRenderer& svg, QPainter& p, const QRectF& cadre) {
  const QSizeF vue = svg.viewBoxF().size();
  const double echelle = std::min(cadre.width() / vue.width(), cadre.height() / vue.height());
  const QSizeF taille = vue * echelle;
  const QRectF cible(cadre.center() - QPointF(taille.width() / 2, taille.height() / 2), taille);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, cible);
  p.restore();
}

// A held-down key's face, `taille` in points at `ratio` device pixels a point.
QImage Face(QSize taille, double ratio, const std::function<void(QPainter&)>& dessin) {
  QImage image(QSize(std::lround(taille.width() * ratio), std::lround(taille.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(0xD0, 0xD0, 0xD0));
  QPainter p(&image);
  dessin(p);
  return image;
}

TEST(Racine, SamePixelsAsQtSvgInTheKeyAtEveryZoomAndRatio) {
  QSvgRenderer svg(Donnees + QStringLiteral("/icons/racine.svg"));
  ASSERT_TRUE(svg.isValid());
  Pilote pilote(EcranSysteme{1e6, 1e6});
  for (double z : confort::Zooms) {
    pilote.fenetre.Zoome(z, false);
    const QSize touche = pilote.Touche(5)->size();
    ASSERT_GE(touche.width(), 20 * z);
    // The sign's box in a held-down key (ToucheQt::Peint), and the same box half a point off,
    // where the sign falls between pixels.
    const int b = std::max(1, static_cast<int>(std::lround(z)));
    const QRectF contenu = QRectF(QPointF(), touche).adjusted(b, b, -b, -b).translated(b, b);
    const QRectF cadre = contenu.adjusted(3 * z, 3 * z, -2 * z, -2 * z);
    for (const QRectF& boite : {cadre, cadre.translated(0.5, 0.5).adjusted(0, 0, -0.7, 0)}) {
      for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "zoom " << z << ", ratio " << ratio << ", box "
                                        << boite.x() << " " << boite.width());
        const QImage attendue = Face(touche, ratio, [&](QPainter& p) { RacineSvg(svg, p, boite); });
        const QImage vue = Face(touche, ratio, [&](QPainter& p) { DessineRacine(p, boite); });
        // The sign is there: a good part of the face is inked.
        const QImage vide = Face(touche, ratio, [](QPainter&) {});
        int encre = 0;
        for (int y = 0; y < vue.height(); ++y)
          for (int x = 0; x < vue.width(); ++x)
            encre += vue.pixel(x, y) != vide.pixel(x, y);
        EXPECT_GT(encre, vue.width() * vue.height() / 20);
        EXPECT_TRUE(vue == attendue);
      }
    }
  }
}

// The icon's pictures, rendered at build time, are those that Qt SVG renders from
// data/icons/tabrelle.svg into a pixmap of each size, as the window rendered its icon.
TEST(Icone, SamePixelsAsQtSvgAtEachSize) {
  QSvgRenderer svg(Donnees + QStringLiteral("/icons/tabrelle.svg"));
  ASSERT_TRUE(svg.isValid());
  const QIcon icone = IconeTabrelle();
  QList<QSize> tailles = icone.availableSizes();
  ASSERT_EQ(tailles.size(), 7);
  for (const QSize& taille : tailles) {
    SCOPED_TRACE(taille.width());
    QPixmap attendue(taille);
    attendue.fill(Qt::transparent);
    {
      QPainter p(&attendue);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p, QRectF(QPointF(), taille));
    }
    const QImage vue = icone.pixmap(taille).toImage();
    ASSERT_EQ(vue.size(), taille);
    EXPECT_TRUE(vue.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                attendue.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
  // A size between two pictures is the larger one scaled down.
  EXPECT_EQ(icone.pixmap(QSize(22, 22)).size(), QSize(22, 22));
}

}  // namespace
}  // namespace tabrelle::fenetreqt
