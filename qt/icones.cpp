#include "qt/icones.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>

namespace tabrelle::fenetreqt {

namespace {

// Renders the SVG icon at the sizes asked for, when they are asked for: the start-up makes no
// picture that the desktop never shows.
class MoteurIcone final : public QIconEngine {
 public:
  void paint(QPainter* p, const QRect& cadre, QIcon::Mode, QIcon::State) override {
    // Parsed once for all the sizes the desktop asks for at once. Never freed, as the root's.
    static QSvgRenderer* const rendu = new QSvgRenderer(QStringLiteral(":/icons/tabrelle.svg"));
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    rendu->render(p, cadre);
    p->restore();
  }

  QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override {
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(&p, QRect(QPoint(), taille), mode, etat);
    return image;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
  }

  QIconEngine* clone() const override { return new MoteurIcone; }
};

}  // namespace

QIcon IconeTabrelle() {
  return QIcon(new MoteurIcone);
}

void DessineRacine(QPainter& p, const QRectF& cadre) {
  // data/icons/racine.svg, drawn as Qt SVG draws it (the same transform, pen and hints), so that
  // the window needs no SVG renderer: its view box, one stroked polyline.
  const QSizeF vue(24, 18);
  const double echelle = std::min(cadre.width() / vue.width(), cadre.height() / vue.height());
  const QSizeF taille = vue * echelle;
  const QRectF cible(cadre.center() - QPointF(taille.width() / 2, taille.height() / 2), taille);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(cible.x(), cible.y());
  p.scale(cible.width() / vue.width(), cible.height() / vue.height());
  // SVG's miter limit is 4, where QPen's is 2.
  QPen trait(Qt::black, 1.7, Qt::SolidLine, Qt::SquareCap, Qt::SvgMiterJoin);
  trait.setMiterLimit(4);
  p.setPen(trait);
  p.setBrush(Qt::NoBrush);
  QPainterPath trace(QPointF(1.5, 10));
  trace.lineTo(4.5, 8.3);
  trace.lineTo(8.5, 16);
  trace.lineTo(13.5, 2);
  trace.lineTo(22.5, 2);
  p.drawPath(trace);
  p.restore();
}

}  // namespace tabrelle::fenetreqt
