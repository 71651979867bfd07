// The window's labels paint what a QLabel paints, and a hidden label shows the model's last
// text, alignment and colour once it is shown.
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>

#include "qt/etiquette_qt.h"
#include "qt/unites.h"

namespace tabrelle::fenetreqt {
namespace {

// The label as QLabel would show the model's Etiquette, its colour through the palette.
void CommeQLabel(QLabel& l, const Etiquette& e) {
  // The model breaks lines with a carriage return, QLabel with a line feed.
  l.setText(TexteQt(e.Caption).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  l.setAlignment(Qt::AlignTop | (e.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft));
  QPalette palette = l.palette();
  // The low byte of a model colour is red: 0xFF9D95 becomes QColor(0x95, 0x9D, 0xFF).
  palette.setColor(QPalette::WindowText, CouleurQt(e.ForeColor));
  l.setPalette(palette);
  l.setGeometry(PlacePixels(e.Left, e.Top, e.Width, e.Height));
}

// The widget painted on white at `ratio` device pixels a pixel.
QImage Image(QWidget& w, double ratio) {
  // A label 104 pixels wide gives an image of 208 device pixels at ratio 2. The ratio set on the
  // image keeps the painting in logical pixels, so that it fills the image and not just a quarter
  // of it.
  QImage i(w.size() * ratio, QImage::Format_RGB32);
  i.setDevicePixelRatio(ratio);
  // A new QImage holds undefined pixels; without the fill, two equal paintings could compare as
  // different.
  i.fill(Qt::white);
  w.render(&i, {}, {}, QWidget::DrawWindowBackground);
  return i;
}

// Text, colour and place come from e; police and retour are set on both labels beforehand, so that
// only the painting can differ.
struct Cas {
  const char* nom;
  Etiquette e;
  Police police;
  bool retour;  // word wrap
};

TEST(Etiquette, PaintsWhatAQLabelPaints) {
  const Cas cas[] = {
      {"a result, right",
       {u"– 12 345,678", true, 1, 0x000000, u"", 0, 0, 1566, 270},
       {u"Arial", 12},
       false},
      {"a message, left",
       {u"Division ??", true, 0, 0x0000FF, u"", 0, 0, 1566, 270},
       {u"Arial", 12},
       false},
      {"the mode label",
       {u"Écriture décimale", true, 1, 0xFF9D95, u"", 0, 0, 1254, 180},
       {u"Arial", 6.75},
       false},
      {"the approximation sign",
       {u"≈", true, 0, 0x0000FF, u"", 0, 0, 165, 315},
       {u"Symbol", 14.25, true},
       false},
      {"the help, wrapped on lines",
       {u"Une aide en plusieurs lignes, assez longue pour revenir à la ligne\rpuis une autre", true,
        0, 0x800000, u"", 0, 0, 1980, 1800},
       {u"Comic Sans MS", 7.5},
       true},
      {"nothing", {u"", true, 0, 0x000000, u"", 0, 0, 600, 200}, {u"Arial", 9}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EtiquetteQt etiquette(nullptr);
    QLabel label;
    for (QLabel* l : {static_cast<QLabel*>(&etiquette), &label}) {
      // Left to guess the format, QLabel could read a caption as rich text.
      l->setTextFormat(Qt::PlainText);
      l->setMargin(0);
      l->setIndent(0);
      l->setWordWrap(c.retour);
      l->setFont(PoliceEcran(c.police, *l));
    }
    etiquette.Applique(c.e, {}, true);
    CommeQLabel(label, c.e);
    EXPECT_EQ(etiquette.text(), label.text());
    EXPECT_EQ(etiquette.Encre(), CouleurQt(c.e.ForeColor));
    // At ratio 2 the glyph outlines fall elsewhere between device pixels, which can show a shift
    // that ratio 1 hides.
    for (double ratio : {1.0, 2.0})
      EXPECT_TRUE(Image(etiquette, ratio) == Image(label, ratio)) << ratio;
  }
}

// Two updates arrive while the label is hidden. Colour and alignment change only in the first, the
// text in both, so showing it must give "3,125" with the colour and alignment of the update
// before.
TEST(Etiquette, AHiddenLabelCatchesUpWhenShown) {
  EtiquetteQt etiquette(nullptr);
  etiquette.setFont(PoliceEcran({u"Arial", 9.75}, etiquette));
  Etiquette e{u"1,5", true, 1, 0x000000, u"", 0, 0, 1134, 240};
  etiquette.Applique(e, {}, true);
  e.Visible = false;
  e.Caption = u"2,25";
  e.ForeColor = 0x0000FF;
  e.Alignment = 0;
  etiquette.Applique(e, {}, false);
  e.Caption = u"3,125";
  e.Width = 900;
  etiquette.Applique(e, {}, false);
  EXPECT_TRUE(etiquette.isHidden());
  // Unlike the text, the geometry is checked while the label is still hidden: 900 twips, at 15 to
  // a pixel, make 60 pixels.
  EXPECT_EQ(etiquette.width(), PlacePixels(0, 0, 900, 240).width()) << "its place follows";

  e.Visible = true;
  // Only Visible differs from the previous call, so the text, colour and alignment checked below
  // must come from what was applied while hidden.
  etiquette.Applique(e, {}, false);
  EXPECT_FALSE(etiquette.isHidden());
  EXPECT_EQ(etiquette.text(), "3,125");
  EXPECT_EQ(etiquette.Encre(), CouleurQt(0x0000FF));
  EXPECT_TRUE(etiquette.alignment() & Qt::AlignLeft);
}

}  // namespace
}  // namespace tabrelle::fenetreqt
