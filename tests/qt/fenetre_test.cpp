// The window's widgets: built from the layout, driven by clicks and key releases, showing
// what the logic computed.
#include <QBackingStore>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/qt/qt_mesure.h"
#include "qt/unites.h"
#include "tests/qt/pilote.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {
namespace {

// Counts the paint events of the widgets it is installed on.
struct CompteurPeintures : QObject {
  std::map<QObject*, int> peintures;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++peintures[o];
    return false;
  }
};

namespace d = disposition;

int Px(double twips) {
  return static_cast<int>(std::lround(twips / 15));
}

// Where a control of the layout must lie in the window, in pixels: its edges in twips of the
// window, each rounded to the nearest pixel.
QRect DansLaFenetre(const d::Rect& r, double ox, double oy) {
  const int l = Px(ox + r.Left), t = Px(oy + r.Top);
  return QRect(l, t, Px(ox + r.Left + r.Width) - l, Px(oy + r.Top + r.Height) - t);
}

QRect PlaceDans(const QWidget* w, const QWidget& fenetre) {
  return QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size());
}

QColor Pixel(QWidget* w, QPoint p) {
  const QImage image = w->grab().toImage();
  const double ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(p.x() * ratio), static_cast<int>(p.y() * ratio));
}

class Fenetre : public ::testing::Test {
 protected:
  Pilote pilote;
  FenetreTabrelle& fenetre = pilote.fenetre;
};

TEST_F(Fenetre, IsAFixedWindowWithoutMaximise) {
  EXPECT_EQ(fenetre.windowTitle(), "Tabrelle");
  // The inner area of the layout: 2070 × 3720 twips.
  EXPECT_EQ(fenetre.size(), QSize(138, 248));
  EXPECT_EQ(fenetre.minimumSize(), fenetre.maximumSize());
  EXPECT_FALSE(fenetre.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(fenetre.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  // Set once the window has been painted.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fenetre.windowIcon().isNull(); }, 2000));
  EXPECT_FALSE(fenetre.windowIcon().pixmap(16).isNull());
  EXPECT_FALSE(fenetre.windowIcon().pixmap(48).isNull());
}

TEST_F(Fenetre, KeysLieWhereTheLayoutPutsThem) {
  for (int i = 0; i < NombreTouches; ++i) {
    SCOPED_TRACE(i);
    const d::ToucheConception& c = d::Touches[i];
    QPushButton* t = pilote.Touche(i);
    ASSERT_NE(t, nullptr);
    const bool dansLeCadre = i < 34;
    EXPECT_EQ(PlaceDans(t, fenetre),
              DansLaFenetre(c.Place, dansLeCadre ? 48 : 0, dansLeCadre ? 852 : 0));
    EXPECT_EQ(t->text().toStdU16String(), c.Caption);
    EXPECT_EQ(t->isVisibleTo(&fenetre), c.Visible);
    const QFont attendue = PoliceQt(PoliceDe(c.Police));
    EXPECT_EQ(QFontInfo(t->font()).family(), QFontInfo(attendue).family());
    EXPECT_EQ(t->font().pixelSize(), attendue.pixelSize());
    EXPECT_EQ(t->font().bold(), c.Police.Gras);
    EXPECT_EQ(t->font().italic(), c.Police.Italique);
    // No key keeps the focus.
    EXPECT_EQ(t->focusPolicy(), Qt::NoFocus);
  }
  // Two spot checks in plain pixels: the "1" key (45, not 36) and the wide ENT key.
  EXPECT_EQ(PlaceDans(pilote.Touche(25), fenetre), QRect(6, 193, 25, 25));
  EXPECT_EQ(PlaceDans(pilote.Touche(33), fenetre), QRect(58, 221, 78, 25));
}

TEST_F(Fenetre, LabelsAndPanelsLieWhereTheLayoutPutsThem) {
  struct Cas {
    const char* nom;
    d::EtiquetteConception conception;
    d::Rect panneau;
  };
  const Cas cas[] = {
      {"LblEcran_0", d::LblEcran[0], d::PanneauResultat},
      {"LblEcran_1", d::LblEcran[1], d::PanneauResultat},
      {"LblEcran_2", d::LblEcran[2], d::PanneauResultat},
      {"LblEcran_3", d::LblEcran[3], d::PanneauResultat},
      {"Label1_2", d::SigneApproximation, d::PanneauResultat},
      {"LblAutorise", d::IndicateurRefus, d::PanneauSequence},
      {"Label1_1", d::IndicateurMemoire, d::PanneauSequence},
      {"Label1_0", d::LibelleMode, d::PanneauSequence},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QLabel* l = pilote.Etiquette(QString::fromLatin1(c.nom));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(PlaceDans(l, fenetre),
              DansLaFenetre(c.conception.Place, c.panneau.Left, c.panneau.Top));
    EXPECT_EQ(l->font().pixelSize(), PoliceQt(PoliceDe(c.conception.Police)).pixelSize());
    const bool droite = c.conception.Alignment == 1;
    EXPECT_EQ(bool(l->alignment() & Qt::AlignRight), droite);
  }
  EXPECT_EQ(PlaceDans(pilote.Panneau(0), fenetre), DansLaFenetre(d::PanneauResultat, 0, 0));
  EXPECT_EQ(PlaceDans(pilote.Panneau(1), fenetre), DansLaFenetre(d::PanneauSequence, 0, 0));
  EXPECT_EQ(pilote.Etiquette("Label1_0")->text(), "Écriture décimale");
  EXPECT_EQ(pilote.Etiquette("LblEcran_0")->text(), "0");
  EXPECT_FALSE(pilote.Etiquette("Label1_1")->isVisibleTo(&fenetre));  // "M"
  EXPECT_FALSE(pilote.Etiquette("Aide")->isVisibleTo(&fenetre));
  // The scroll keys lie in front of the sequence panel.
  EXPECT_TRUE(pilote.Touche(34)->geometry().intersects(pilote.Panneau(1)->geometry()));
}

// The window repaints only what changed: what is on the screen after each key is what a whole
// new painting of the window gives.
TEST_F(Fenetre, WhatIsOnScreenIsAWholeRepaint) {
  // Raised signs, a root, a power of ten, a function, the scroll of a long line, ←, ENT and AC.
  const auto compare = [&] {
    QCoreApplication::processEvents();
    // What the window's buffer holds, in device pixels at any scale.
    const QPaintDevice* tampon = fenetre.backingStore()->paintDevice();
    ASSERT_EQ(tampon->devType(), QInternal::Image);
    const QImage vu = static_cast<const QImage*>(tampon)->convertToFormat(QImage::Format_RGB32);
    const QImage peint = fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vu.size(), peint.size());
    EXPECT_TRUE(vu == peint);
  };
  // Then the approximation sign, and in scientific writing the mantissa and the exponent.
  const std::u16string touches = u"2²+Ö9×c30–4³+1,5X2+(7–3)/2+123456789+987654321<<=O4O1/3=2=O7/3=";
  for (char16_t t : touches) {
    SCOPED_TRACE(static_cast<int>(t));
    pilote.Tape(std::u16string_view(&t, 1));
    compare();
  }
  pilote.CliqueSur(pilote.Etiquette("Label1_0"));
  ASSERT_TRUE(pilote.Calcul().ModeScientifique());
  compare();
  for (char16_t t : std::u16string(u"O1/3=×1000000=O25=")) {
    SCOPED_TRACE(static_cast<int>(t));
    pilote.Tape(std::u16string_view(&t, 1));
    compare();
  }
  // At twice the size, where the outlines fall elsewhere between pixels.
  fenetre.Zoome(2, false);
  for (char16_t t : std::u16string(u"O2²+Ö9×c30–4³+1,5X2+(7–3)<<+p")) {
    SCOPED_TRACE(static_cast<int>(t));
    pilote.Tape(std::u16string_view(&t, 1));
    compare();
  }
  fenetre.Zoome(1, false);
}

// The sequence panel keeps its fonts and shaped texts from one drawing to the next: after
// keys, zooms and a scroll it paints what a new panel given the same drawing paints.
TEST_F(Fenetre, TheSequencePanelPaintsAsANewOne) {
  PanneauQt* panneau = pilote.Panneau(1);
  // The panel alone, without the labels that lie on it.
  const auto image = [](PanneauQt& p) {
    QImage i(p.size(), QImage::Format_RGB32);
    p.render(&i, {}, {}, QWidget::DrawWindowBackground);
    return i;
  };
  const auto compare = [&] {
    QCoreApplication::processEvents();
    PanneauQt neuf(CouleurQt(d::FondPanneau), nullptr);
    neuf.resize(panneau->size());
    neuf.Dessine(panneau->Dessin());
    EXPECT_TRUE(image(*panneau) == image(neuf));
  };
  const std::u16string touches = u"2²+Ö9×c30–4³+1,5X2+(7–3)/2+123456789<<";
  for (char16_t t : touches) {
    SCOPED_TRACE(static_cast<int>(t));
    pilote.Tape(std::u16string_view(&t, 1));
    compare();
  }
  for (double z : {2.0, 1.0, 3.0}) {
    SCOPED_TRACE(z);
    fenetre.Zoome(z, false);
    compare();
    pilote.Tape(u"+S1GG");
    compare();
  }
  fenetre.Zoome(1, false);
}

TEST_F(Fenetre, BackgroundColoursShow) {
  EXPECT_EQ(Pixel(&fenetre, QPoint(0, 0)), QColor(0xC0, 0xC0, 0xC0));
  QWidget* resultat = pilote.Panneau(0);
  EXPECT_EQ(Pixel(resultat, QPoint(resultat->width() - 1, resultat->height() - 1)),
            QColor(0xFF, 0xFB, 0xF0));
  // Inside the bevel, away from the caption.
  EXPECT_EQ(Pixel(pilote.Touche(15), QPoint(2, 2)), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(pilote.Etiquette("Label1_0")->Encre(), QColor(0x95, 0x9D, 0xFF));
}

TEST_F(Fenetre, PlacesItselfNearTheTopRightCorner) {
  Pilote grand(EcranSysteme{15360, 11520});
  const QPoint origine = QGuiApplication::primaryScreen()->geometry().topLeft();
  // 12804 and 297.6 twips.
  EXPECT_EQ(grand.fenetre.pos() - origine, QPoint(854, 20));
}

TEST_F(Fenetre, AScreenSmallerThanTheWindowIsNoTrouble) {
  Pilote petit(EcranSysteme{1500, 1200});
  EXPECT_LT(petit.Calcul().Form1.Left, 0);
  EXPECT_EQ(petit.fenetre.size(), QSize(138, 248));
  petit.Tape(u"7+");
  EXPECT_EQ(petit.Calcul().Sequence, u"7+");
}

TEST_F(Fenetre, AClickOnEachKindOfKeyReachesTheKeyHandler) {
  struct Cas {
    const char* quoi;
    std::u16string_view touches;
    std::u16string_view sequence;
  };
  const Cas cas[] = {
      {"digits and comma", u"12,5", u"12,5"},
      {"operators", u"7+2×3/4–1", u"7+2×3/4–1"},
      {"parentheses", u"(2+3)", u"(2+3)"},
      {"root and functions", u"Ö4+c0+S1", u"Ö4+c0+S1"},
      {"powers and pi", u"2²+3³+p", u"2²+3³+p"},
      {"memory keys", u"5m", u"5m"},
      {"correction", u"12<", u"1"},
      {"clear", u"12+O", u""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Pilote p;
    p.Tape(c.touches);
    EXPECT_EQ(p.Calcul().Sequence, c.sequence);
    EXPECT_EQ(p.fenetre.focusWidget(), p.Controle("PictFocus"));
  }
}

TEST_F(Fenetre, PanelsShowTheCalculation) {
  pilote.Tape(u"2+3×4=");
  EXPECT_EQ(pilote.Etiquette("LblEcran_0")->text(), "14");
  EXPECT_TRUE(pilote.Etiquette("LblEcran_0")->isVisible());
  // The sequence panel paints what the logic printed, ending with the ENT sign.
  const auto& dessin = pilote.Panneau(1)->Dessin();
  EXPECT_EQ(dessin, pilote.Calcul().Picture1[1].Dessin);
  ASSERT_FALSE(dessin.empty());
  EXPECT_EQ(dessin.front().Text, u"2");
  // The result's colour reaches the label.
  EXPECT_EQ(pilote.Etiquette("LblEcran_0")->Encre(),
            CouleurQt(pilote.Calcul().LblEcran[0].ForeColor));
}

TEST_F(Fenetre, ARefusedKeyShowsTheRedDash) {
  pilote.Tape(u"2+");
  EXPECT_FALSE(pilote.Etiquette("LblAutorise")->isVisible());
  pilote.Tape(u"+)");  // ")" right after "+" is refused
  EXPECT_EQ(pilote.Calcul().Sequence.back(), u'+');
  EXPECT_TRUE(pilote.Etiquette("LblAutorise")->isVisible());
  pilote.Tape(u"3");
  EXPECT_FALSE(pilote.Etiquette("LblAutorise")->isVisible());
}

TEST_F(Fenetre, TheModeLabelSwitchesTheWriting) {
  QLabel* mode = pilote.Etiquette("Label1_0");
  const QRect entreeDecimale = PlaceDans(pilote.Touche(33), fenetre);
  pilote.CliqueSur(mode);
  EXPECT_EQ(mode->text(), "Écriture scientifique");
  EXPECT_TRUE(pilote.Touche(32)->isVisible());
  EXPECT_EQ(pilote.Touche(33)->text(), "ENT↵");
  EXPECT_EQ(PlaceDans(pilote.Touche(33), fenetre), DansLaFenetre({1396, 2469, 600, 369}, 48, 852));
  EXPECT_TRUE(pilote.Etiquette("LblEcran_1")->isVisible());
  EXPECT_FALSE(pilote.Etiquette("LblEcran_0")->isVisible());
  EXPECT_EQ(fenetre.focusWidget(), pilote.Controle("PictFocus"));

  pilote.CliqueSur(mode);
  EXPECT_EQ(mode->text(), "Écriture décimale");
  EXPECT_FALSE(pilote.Touche(32)->isVisible());
  EXPECT_EQ(PlaceDans(pilote.Touche(33), fenetre), entreeDecimale);
}

TEST_F(Fenetre, ADoubleClickOnTheModeLabelSwitchesOnce) {
  pilote.DoubleCliqueSur(pilote.Etiquette("Label1_0"));
  EXPECT_EQ(pilote.Calcul().Label1[0].Tag, u"1");
  // Keys are pressed twice by a double click.
  pilote.Tape(u"2");
  pilote.DoubleCliqueSur(pilote.Touche(26));
  EXPECT_EQ(pilote.Calcul().Sequence, u"222");
}

TEST_F(Fenetre, ClicksOnTheOtherLabelsAndPanelsChangeNothing) {
  pilote.Tape(u"2+3");
  const Texte avant = pilote.Calcul().Sequence;
  for (const char* nom : {"Picture1_0", "Picture1_1", "Label1_2", "LblEcran_0"}) {
    SCOPED_TRACE(nom);
    pilote.CliqueSur(pilote.Controle(QString::fromLatin1(nom)));
    EXPECT_EQ(pilote.Calcul().Sequence, avant);
    EXPECT_EQ(pilote.Calcul().Label1[0].Tag, u"0");
  }
}

TEST_F(Fenetre, ClicksOnHiddenKeysChangeNothing) {
  // The ×10^ key in decimal writing, the scroll keys on a short sequence.
  pilote.Tape(u"25");
  const int debut = pilote.Calcul().DebutAffichage;
  for (int i : {32, 34, 35}) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(pilote.Touche(i)->isVisibleTo(&fenetre));
    pilote.Clique(i);
    EXPECT_EQ(pilote.Calcul().Sequence, u"25");
    EXPECT_EQ(pilote.Calcul().DebutAffichage, debut);
  }
  // Where the hidden ⇐ key would be, the click lands on the sequence panel.
  pilote.CliqueEn(PlaceDans(pilote.Touche(34), fenetre).center());
  EXPECT_EQ(pilote.Calcul().Sequence, u"25");
}

TEST_F(Fenetre, TheScrollKeysMoveALongSequence) {
  for (int i = 0; i < 12; ++i)
    pilote.Tape(u"12+");
  ASSERT_TRUE(pilote.Touche(34)->isVisible());
  ASSERT_TRUE(pilote.Touche(35)->isVisible());
  const int debut = pilote.Calcul().DebutAffichage;
  EXPECT_GT(debut, 1);
  const auto dessin = pilote.Panneau(1)->Dessin();
  pilote.Clique(34);
  EXPECT_EQ(pilote.Calcul().DebutAffichage, debut - 1);
  EXPECT_NE(pilote.Panneau(1)->Dessin(), dessin);
  EXPECT_EQ(pilote.Panneau(1)->Dessin(), pilote.Calcul().Picture1[1].Dessin);
}

TEST_F(Fenetre, KeyReleasesReachTheLogicWhateverHoldsTheFocus) {
  auto relache = [](QWidget* w, Qt::Key touche, const QString& texte, bool repetition) {
    QKeyEvent e(QEvent::KeyRelease, touche, Qt::NoModifier, texte, repetition);
    QApplication::sendEvent(w, &e);
  };
  // A release acts once, wherever it lands; the releases of a held key's repeats do not.
  relache(pilote.Controle("PictFocus"), Qt::Key_2, "2", false);
  relache(pilote.Controle("Label1_0"), Qt::Key_Plus, "+", false);
  relache(pilote.Panneau(0), Qt::Key_3, "3", true);
  relache(&fenetre, Qt::Key_3, "3", true);
  EXPECT_EQ(pilote.Calcul().Sequence, u"2+");
}

// The keyboard's scan codes pair a release with its press: Shift+9 typing "(" on a US keyboard
// still types it when Shift is let go first.
TEST_F(Fenetre, AKeyActsAsItWasPressedWhateverIsReleasedFirst) {
  QWidget* focus = pilote.Controle("PictFocus");
  // The keyboard's scan codes tell a key's press and release apart from the others'.
  auto envoie = [&](QEvent::Type type, Qt::Key touche, Qt::KeyboardModifiers mods,
                    const QString& texte, quint32 scan) {
    QKeyEvent e(type, touche, mods, scan, 0, 0, texte);
    QApplication::sendEvent(focus, &e);
  };
  envoie(QEvent::KeyPress, Qt::Key_ParenLeft, Qt::ShiftModifier, "(", 18);
  envoie(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, "", 50);
  envoie(QEvent::KeyRelease, Qt::Key_9, Qt::NoModifier, "9", 18);
  EXPECT_EQ(pilote.Calcul().Sequence, u"(");
}

TEST_F(Fenetre, CopyPutsTheValueOnTheClipboard) {
  pilote.Tape(u"2+3×4=");
  QGuiApplication::clipboard()->clear();
  auto copie = [&] {
    QKeyEvent e(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, "\x03");
    QApplication::sendEvent(pilote.Controle("PictFocus"), &e);
  };
  copie();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "14");
  // Another program took the clipboard; the same value copied again goes out again.
  QGuiApplication::clipboard()->setText("autre");
  copie();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "14");
}

TEST_F(Fenetre, AnEventThatChangesNothingRepaintsNothing) {
  struct Compteur : QObject {
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++peintures;
      return false;
    }
  } compteur;
  QCoreApplication::processEvents();
  for (QWidget* w : fenetre.findChildren<QWidget*>())
    w->installEventFilter(&compteur);
  pilote.CliqueSur(pilote.Panneau(0));
  QCoreApplication::processEvents();
  EXPECT_EQ(compteur.peintures, 0);
}

// A key paints all its rect: its press and its release paint neither the window nor the
// keypad's frame beneath it.
TEST_F(Fenetre, AKeyRepaintsItselfNotWhatLiesBeneath) {
  CompteurPeintures compteur;
  QCoreApplication::processEvents();
  QWidget* cadre = pilote.Controle(QStringLiteral("Frame1"));
  ASSERT_NE(cadre, nullptr);
  for (QObject* o : {static_cast<QObject*>(&fenetre), static_cast<QObject*>(cadre)})
    o->installEventFilter(&compteur);
  QPushButton* sept = pilote.Touche(touche::Chiffre(7));
  sept->installEventFilter(&compteur);
  pilote.Clique(touche::Chiffre(7));
  QCoreApplication::processEvents();
  EXPECT_GE(compteur.peintures[sept], 2);  // down, then up
  EXPECT_EQ(compteur.peintures[&fenetre], 0);
  EXPECT_EQ(compteur.peintures[cadre], 0);
}

// The labels that paint their own background change no pixel: the window is painted as with
// every label see-through, in both writings, with the approximation sign over the mantissa.
TEST_F(Fenetre, LabelsPaintingTheirBackgroundChangeNoPixel) {
  const auto compare = [&] {
    QCoreApplication::processEvents();
    const QImage vu = fenetre.grab().toImage();
    std::vector<EtiquetteQt*> opaques;
    for (EtiquetteQt* e : fenetre.findChildren<EtiquetteQt*>())
      if (e->Opaque()) opaques.push_back(e);
    EXPECT_FALSE(opaques.empty());
    for (EtiquetteQt* e : opaques)
      e->PeintSonFond(std::nullopt);
    EXPECT_TRUE(vu == fenetre.grab().toImage());
    pilote.Tape(u"<");  // the window sets the backgrounds again at the next key
  };
  pilote.CliqueSur(pilote.Etiquette("Label1_0"));
  ASSERT_TRUE(pilote.Calcul().ModeScientifique());
  pilote.Tape(u"1/3=");
  compare();
  pilote.Tape(u"O2X5–7=");
  compare();
  pilote.Tape(u"O");
  pilote.CliqueSur(pilote.Etiquette("Label1_0"));
  ASSERT_FALSE(pilote.Calcul().ModeScientifique());
  pilote.Tape(u"O1/3=");
  compare();
}

// The result paints its own background: a new result repaints it, not the panel beneath.
TEST_F(Fenetre, ANewResultRepaintsTheLabelNotThePanelBeneath) {
  CompteurPeintures compteur;
  pilote.Tape(u"12+");
  QCoreApplication::processEvents();
  QWidget* panneau = pilote.Panneau(0);
  QLabel* resultat = pilote.Etiquette("LblEcran_0");
  panneau->installEventFilter(&compteur);
  resultat->installEventFilter(&compteur);
  pilote.Tape(u"3");
  QCoreApplication::processEvents();
  EXPECT_EQ(resultat->text(), "3");
  EXPECT_EQ(compteur.peintures[resultat], 1);
  EXPECT_EQ(compteur.peintures[panneau], 0);
}

// A panel keeps where each text lies from one drawing to the next; a drawing of many texts
// empties a font's store of inks, and the next, whose first half stays, still paints each text
// as it is, where it changed and as a whole.
TEST(PanneauSequence, ManyTextsStillPaintAsTheyAre) {
  PanneauQt panneau(Qt::white, nullptr);
  panneau.resize(400, 40);
  panneau.show();
  const auto dessin = [](int decalage) {
    std::vector<Impression> d;
    for (int k = 0; k < 300; ++k)
      d.push_back({QString::number(k < 150 ? k : k + decalage).toStdU16String(),
                   {u"Arial", 9},
                   0x000000,
                   k * 20.0,
                   k % 2 * 150.0});
    return d;
  };
  for (int decalage : {0, 300, 301, 0}) {
    SCOPED_TRACE(decalage);
    panneau.Dessine(dessin(decalage));
    QCoreApplication::processEvents();
    const QImage vu = static_cast<const QImage*>(panneau.backingStore()->paintDevice())
                          ->convertToFormat(QImage::Format_RGB32);
    const QImage peint = panneau.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(vu == peint);
    PanneauQt neuf(Qt::white, nullptr);
    neuf.resize(panneau.size());
    neuf.Dessine(panneau.Dessin());
    EXPECT_TRUE(peint == neuf.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

TEST(PanneauSequence, ARaisedRootSignKeepsItsTop) {
  // The root sign as the sequence display prints it: Symbol 12, raised by 75 twips.
  const Impression racine{u"√", {u"Symbol", 12}, 0x000000, 0, -75};
  PanneauQt panneau(Qt::white, nullptr);
  panneau.resize(134, 32);
  panneau.Dessine({racine});
  const QImage image = panneau.grab().toImage();
  int haut = -1, bas = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        if (haut < 0) haut = y;
        bas = y;
      }
  ASSERT_GE(haut, 0);
  const QFont police = PoliceEcran(racine.Font, panneau);
  const double hauteur = QFontMetricsF(police).tightBoundingRect("√").height();
  // All of it shows: nothing was cut off above the panel.
  EXPECT_GE(bas - haut + 2, hauteur);
}

TEST_F(Fenetre, TheFocusHolderIsOutOfSight) {
  QWidget* focus = pilote.Controle("PictFocus");
  EXPECT_FALSE(fenetre.rect().intersects(focus->geometry()));
  pilote.Clique(26);
  EXPECT_EQ(fenetre.focusWidget(), focus);
}

}  // namespace
}  // namespace tabrelle::fenetreqt
