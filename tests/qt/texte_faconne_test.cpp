// A text shaped once draws the same pixels as QPainter::drawText, wherever it falls between
// pixels and at a dense screen's scale.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qt/texte_faconne.h"
#include "qt/unites.h"
#include "tests/qt/pilote.h"

namespace tabrelle::fenetreqt {
namespace {

// A white image 80 × 40 pixels at `ratio`, with `dessin` painted on it as the panel paints.
template <typename F>
QImage Peint(double ratio, F&& dessin) {
  QImage image(QSize(80, 40) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(0x20, 0x40, 0xC0));
  dessin(p);
  return image;
}

TEST(TexteFaconne, DrawsWhatDrawTextDraws) {
  // The texts and fonts of the sequence panel, every kind of token, raised signs and a root;
  // and a bold and an italic text of several characters.
  std::vector<std::pair<Texte, Police>> textes = {{u"×10", {u"Arial", 14, true, false}},
                                                  {u"Division ??", {u"Arial", 8, false, true}}};
  {
    Pilote pilote;
    pilote.Tape(u"Ö2+c30×4²–(1,5X-12+S1)³+p/7X5O2³+C0,5–3²×Ö9+123");
    for (const Impression& i : pilote.Panneau(1)->Dessin()) {
      const std::pair<Texte, Police> t{i.Text, i.Font};
      if (std::find(textes.begin(), textes.end(), t) == textes.end()) textes.push_back(t);
    }
  }
  ASSERT_GE(textes.size(), 12u);

  const std::pair<double, double> origines[] = {{0, 20},      {0.3, 20.2},     {0.51, 19.75},
                                                {7.77, 21.5}, {13.999, 20.49}, {2.015625, 18.0078}};
  for (double ratio : {1.0, 2.0, 1.5}) {
    for (const auto& [texte, police] : textes) {
      const QString q = QString::fromStdU16String(texte);
      SCOPED_TRACE(q.toStdString() + " in " + QString::fromStdU16String(police.Nom).toStdString() +
                   " at scale " + std::to_string(ratio));
      const QFont qt = PoliceEcran(police, Peint(ratio, [](QPainter&) {}));
      for (const auto& [x, y] : origines) {
        SCOPED_TRACE(x);
        const QPointF origine(x, y);  // Clang 14 lets no lambda capture a structured binding
        const QImage attendue = Peint(ratio, [&](QPainter& p) {
          p.setFont(qt);
          p.drawText(origine, q);
        });
        const QImage faconnee =
            Peint(ratio, [&](QPainter& p) { TexteFaconne(q, qt, p.device()).Dessine(p, origine); });
        EXPECT_TRUE(attendue == faconnee);
      }
    }
  }
}

// A line of texts in several fonts and colours, some overlapping, drawn as one suite.
TEST(TexteFaconne, ASuiteDrawsWhatDrawTextDrawsTextByText) {
  struct Morceau {
    Texte texte;
    Police police;
    QColor couleur;
    double x, y;
  };
  const QColor bleu(0x20, 0x40, 0xC0), rouge(0xC0, 0, 0);
  const Morceau morceaux[] = {
      {u"2", {u"Arial", 9}, bleu, 1.3, 20.1},          {u"+", {u"Arial", 9}, bleu, 7.86, 20.1},
      {u"√", {u"Symbol", 12}, rouge, 14.5, 19.4},      {u"9", {u"Arial", 9}, bleu, 20.02, 20.1},
      {u"²", {u"Arial", 9}, bleu, 25.7, 17.6},         {u"cos", {u"Arial", 9}, rouge, 29.1, 20.1},
      {u"3", {u"Arial", 9, true}, rouge, 42.99, 20.1}, {u"3", {u"Arial", 9}, rouge, 43.5, 20.1},
  };
  for (double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage attendue = Peint(ratio, [&](QPainter& p) {
      for (const Morceau& m : morceaux) {
        p.setFont(PoliceEcran(m.police, *p.device()));
        p.setPen(m.couleur);
        p.drawText(QPointF(m.x, m.y), QString::fromStdU16String(m.texte));
      }
    });
    const QImage suivie = Peint(ratio, [&](QPainter& p) {
      SuiteDeTextes suite(p);
      for (const Morceau& m : morceaux) {
        const TexteFaconne t(QString::fromStdU16String(m.texte), PoliceEcran(m.police, *p.device()),
                             p.device());
        suite.Ajoute(t, QPointF(m.x, m.y), m.couleur);
      }
    });
    EXPECT_TRUE(attendue == suivie);
  }
}

}  // namespace
}  // namespace tabrelle::fenetreqt
