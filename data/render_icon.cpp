// Build-time tool: renders the scalable icon as a square picture of the given size: a PNG for
// the icon theme sizes that some desktops still look up, or, for OUT.rgba, its bare pixels (RGBA,
// premultiplied, row by row) for the window, which reads them without an image decoder.
//   tabrelle_icon_render ICON.svg OUT.png|OUT.rgba SIZE
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ICON.svg OUT.png|OUT.rgba SIZE\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  const int taille = std::atoi(argv[3]);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid() || taille <= 0) {
    std::fprintf(stderr, "%s: cannot render %s at %s\n", argv[0], argv[1], argv[3]);
    return 1;
  }
  QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&p, QRectF(0, 0, taille, taille));
  }
  const QString sortie = QString::fromLocal8Bit(argv[2]);
  bool ecrit = false;
  if (sortie.endsWith(QLatin1String(".rgba"))) {
    const QImage octets = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile f(sortie);
    ecrit = f.open(QIODevice::WriteOnly) &&
            f.write(reinterpret_cast<const char*>(octets.constBits()), octets.sizeInBytes()) ==
                octets.sizeInBytes();
  } else {
    ecrit = image.save(sortie, "PNG");
  }
  if (!ecrit) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
