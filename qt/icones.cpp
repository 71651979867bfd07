#include "qt/icones.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <array>

namespace tabrelle::fenetreqt {

namespace {

// The sizes of the icon's pictures in the resources, rendered from data/icons/tabrelle.svg
// when the program is built: bare pixels (RGBA, premultiplied), since reading a PNG would load
// every image format plugin installed.
constexpr std::array TaillesIcone = {16, 24, 32, 48, 64, 128, 256};

QImage ImageIcone(int taille) {
  const QByteArray octets = QResource(QStringLiteral(":/icons/tabrelle-") +
                                      QString::number(taille) + QStringLiteral(".rgba"))
                                .uncompressedData();
  if (octets.size() != taille * taille * 4) return {};
  return QImage(reinterpret_cast<const uchar*>(octets.constData()), taille, taille, taille * 4,
                QImage::Format_RGBA8888_Premultiplied)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Reads the picture of a size when the desktop asks for it and keeps none: the start-up and
// the idle window hold no picture that the desktop has already taken.
class MoteurIcone final : public QIconEngine {
 public:
  void paint(QPainter* p, const QRect& cadre, QIcon::Mode mode, QIcon::State etat) override {
    p->drawPixmap(cadre, pixmap(cadre.size(), mode, etat));
  }

  QPixmap pixmap(const QSize& taille, QIcon::Mode, QIcon::State) override {
    // The smallest picture that covers the size, scaled down where the size is not one of them.
    const int cote = std::max(taille.width(), taille.height());
    const auto t =
        std::find_if(TaillesIcone.begin(), TaillesIcone.end(), [cote](int s) { return s >= cote; });
    const QImage image = ImageIcone(t == TaillesIcone.end() ? TaillesIcone.back() : *t);
    if (image.size() == taille) return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> tailles;
    for (int t : TaillesIcone)
      tailles.append(QSize(t, t));
    return tailles;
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
