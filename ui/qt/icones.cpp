#include "ui/qt/icones.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>

namespace tabrelle::fenetreqt {

QIcon IconeTabrelle() {
  QSvgRenderer rendu(QStringLiteral(":/icons/tabrelle.svg"));
  QIcon icone;
  // Rendered from the vector drawing at each size, so that the small ones stay sharp.
  for (int taille : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QPixmap image(taille, taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    rendu.render(&p);
    p.end();
    icone.addPixmap(image);
  }
  return icone;
}

void DessineRacine(QPainter& p, const QRectF& cadre) {
  // Kept for the whole run: the key is pressed again and again. Never freed, it lives as long
  // as the program.
  static QSvgRenderer* const rendu = new QSvgRenderer(QStringLiteral(":/icons/racine.svg"));
  const QSizeF vue = rendu->viewBoxF().size();
  if (vue.isEmpty()) return;
  const double echelle = std::min(cadre.width() / vue.width(), cadre.height() / vue.height());
  const QSizeF taille = vue * echelle;
  const QRectF cible(cadre.center() - QPointF(taille.width() / 2, taille.height() / 2), taille);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  rendu->render(&p, cible);
  p.restore();
}

}  // namespace tabrelle::fenetreqt
