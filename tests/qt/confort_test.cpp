// The window's comfort around the calculator: zoom, hints, paste, spreadsheet copy, history
// and always on top, through the real window and its key events.
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "qt/historique_qt.h"
#include "qt/unites.h"
#include "tests/qt/pilote.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {
namespace {

namespace d = disposition;

// A screen where every step fits.
const EcranSysteme GrandEcran{1920 * 15, 1200 * 15};

// Shared base for the tests below. Each test builds its own window, because some need several
// windows in turn or a different screen size. Capture also checks that the folder and the PNG
// could be written, so a failed save fails the calling test.
class Confort : public ReglagesNeufs {
 protected:
  // The picture as the screen gets it, in device pixels.
  static QImage Capture(QWidget& w, const char* nom) {
    // Handles what is still queued, so the picture shows the window after the last key or zoom and
    // not a state in between.
    QCoreApplication::processEvents();
    const QString dossier = QStringLiteral(TABRELLE_CAPTURES);
    EXPECT_TRUE(QDir().mkpath(dossier));
    // grab() renders at the widget's device pixel ratio: a 138×248 window at ratio 2 gives a
    // 276×496 image.
    QImage image = w.grab().toImage();
    EXPECT_TRUE(image.save(QStringLiteral("%1/%2.png").arg(dossier, nom)));
    return image;
  }
};

// The expected sizes are rounded from the zoom 1 size of 138×248: zoom 1.5 gives 207×372, zoom 4
// gives 552×992.
TEST_F(Confort, EveryStepHasItsInnerSizeAndKeyPlaces) {
  Pilote p(GrandEcran);
  for (double z : {1.0, 1.5, 2.0, 3.0, 4.0}) {
    SCOPED_TRACE(z);
    p.fenetre.Zoome(z);
    EXPECT_EQ(p.fenetre.size(), QSize(std::lround(138 * z), std::lround(248 * z)));
    // Place is in twips, 15 to a pixel at zoom 1, so the expected width is multiplied by the zoom
    // before the division and rounded once, at the end.
    const d::Rect& deux = d::Touches[26].Place;
    EXPECT_EQ(p.Touche(26)->width(), std::lround(deux.Width * z / 15.0));
    EXPECT_EQ(p.Etiquette(QStringLiteral("LblEcran_0"))->font().pixelSize(), std::lround(16 * z));
  }
}

// Zoom 4 would need 992 pixels of height on a screen of 768. Zoom 3 needs 744 and fits, so the
// request is lowered to that step and not refused.
TEST_F(Confort, NeverPastWhatFitsTheScreen) {
  Pilote p(EcranSysteme{1024 * 15, 768 * 15});
  p.fenetre.Zoome(4);
  EXPECT_EQ(Zoom(), 3);
  EXPECT_EQ(p.fenetre.size(), QSize(414, 744));
}

TEST_F(Confort, AClickAtZoomTwoLandsOnTheSameKey) {
  Pilote p(GrandEcran);
  p.fenetre.Zoome(2);
  // The indexes are positions in the key table: 26 is "2", 23 is "×", 27 is "3" and 33 is "=". The
  // clicks therefore spell a whole calculation, and one wrong key changes the sequence or the
  // result.
  for (int index : {26, 23, 27, 33}) {
    const d::Rect& t = d::Touches[index].Place;
    // A key's place is relative to the keypad's frame, so the frame's own offset is added to get
    // window coordinates. The factor 2 / 15.0 turns twips into pixels at zoom 2.
    const QPointF centre((d::CadreClavier.Left + t.Left + t.Width / 2) * 2 / 15.0,
                         (d::CadreClavier.Top + t.Top + t.Height / 2) * 2 / 15.0);
    p.CliqueEn(centre.toPoint());
  }
  EXPECT_EQ(p.Calcul().Sequence, u"2×3=");
  EXPECT_EQ(p.Etiquette(QStringLiteral("LblEcran_0"))->text(), QStringLiteral("6"));
}

// Widths stay in twips: the sequence scrolls at the same tokens at every zoom.
TEST_F(Confort, TheSequenceScrollsAtTheSameToken) {
  std::vector<int> debuts;
  for (double z : {1.0, 2.0, 4.0}) {
    Pilote p(GrandEcran);
    p.fenetre.Zoome(z, false);
    p.Tape(u"12345678+12345678+12345678+12345678");
    debuts.push_back(p.Calcul().DebutAffichage);
    EXPECT_TRUE(p.Touche(34)->isVisible()) << z;
  }
  // Proves that the sequence really scrolled; without it, three unscrolled displays would also
  // compare equal.
  EXPECT_GT(debuts[0], 1);
  EXPECT_EQ(debuts[1], debuts[0]);
  EXPECT_EQ(debuts[2], debuts[0]);
}

// The shortcuts walk the steps 1, 1.5, 2, 3 and back to 2. Both "+" and "=" enlarge, and the
// keypad's "+" counts as well although its event carries an extra modifier.
TEST_F(Confort, ZoomShortcutsAreNoKeysAndTheZoomIsRemembered) {
  {
    Pilote p(GrandEcran);
    Raccourci(p.fenetre, Qt::Key_Plus, QStringLiteral("+"), Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 1.5);
    Raccourci(p.fenetre, Qt::Key_Equal, QStringLiteral("="), Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 2);
    Raccourci(p.fenetre, Qt::Key_Plus, QStringLiteral("+"),
              Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(Zoom(), 3);
    Raccourci(p.fenetre, Qt::Key_Minus, QStringLiteral("-"), Qt::ControlModifier);
    EXPECT_EQ(Zoom(), 2);
    EXPECT_EQ(p.Calcul().Sequence, u"") << "no calculator key acted";
    EXPECT_EQ(QSettings().value(QStringLiteral("fenetre/zoom")).toDouble(), 2);
  }
  // The zoom is shared by the whole process and outlives the window. Setting it back to 1 means
  // that the next window can reach 276×496 only by reading the saved value 2.
  DefinitZoom(1);
  {
    Pilote p(GrandEcran);
    EXPECT_EQ(p.fenetre.size(), QSize(276, 496));
    Raccourci(p.fenetre, Qt::Key_0, QStringLiteral("0"), Qt::ControlModifier);
    EXPECT_EQ(p.fenetre.size(), QSize(138, 248));
    EXPECT_EQ(p.Calcul().Sequence, u"");
  }
}

// The remembered zoom is read from whichever file Qt's settings read, the user's or the
// system's, the application's or the organisation's; with none, the window starts at zoom 1.
TEST_F(Confort, TheZoomIsReadFromEveryFileOfTheSettings) {
  const QString utilisateur =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  QTemporaryDir systeme;
  ASSERT_TRUE(systeme.isValid());
  // Kept so that the variable can be put back at the end; the temporary folder then stands for the
  // system's settings in this test alone.
  const QByteArray dirsAvant = qgetenv("XDG_CONFIG_DIRS");
  qputenv("XDG_CONFIG_DIRS", systeme.path().toLocal8Bit());
  struct Cas {
    QString fichier;  // empty: no file at all
    double zoom;
  };
  // The user's file, <folder>/<organisation>/<application>.conf, names the others.
  const QString relatif = QSettings().fileName().mid(utilisateur.size() + 1);
  // With a relative path of the form "Org/App.conf", this gives "Org.conf", the file shared by all
  // applications of the organisation.
  const QString organisation = relatif.section(u'/', 0, 0) + ".conf";
  // Each row expects another zoom than the row before it, so a value left over from the previous
  // case cannot pass.
  const Cas cas[] = {
      {{}, 1},
      {utilisateur + u'/' + relatif, 2},
      {utilisateur + u'/' + organisation, 3},
      {systeme.path() + u'/' + relatif, 2},
      {systeme.path() + u'/' + organisation, 3},
  };

  // The fixture's cleared settings may have left an empty file.
  QFile::remove(utilisateur + u'/' + relatif);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier.toStdString());
    if (!c.fichier.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(QFileInfo(c.fichier).path()));
      // The QSettings object is a temporary: its destructor writes the file at the end of this
      // statement, before the window below reads it.
      QSettings(c.fichier, QSettings::IniFormat).setValue(QStringLiteral("fenetre/zoom"), c.zoom);
    }
    {
      Pilote p(GrandEcran);
      EXPECT_EQ(Zoom(), c.zoom);
      EXPECT_EQ(p.fenetre.size(), QSize(std::lround(138 * c.zoom), std::lround(248 * c.zoom)));
    }
    if (!c.fichier.isEmpty()) {
      // Only one file may exist at a time, else a file left from an earlier row could answer in
      // place of the one under test.
      EXPECT_TRUE(QFile::remove(c.fichier));
    }
    DefinitZoom(1);
  }
  // A null value means the variable was not set at all, which differs from set but empty, so it is
  // removed and not set to an empty text.
  if (dirsAvant.isNull())
    qunsetenv("XDG_CONFIG_DIRS");
  else
    qputenv("XDG_CONFIG_DIRS", dirsAvant);
}

// Going from 138 to 276 pixels wide must move the left edge 138 pixels to the left.
TEST_F(Confort, TheWindowKeepsItsRightEdge) {
  Pilote p(GrandEcran);
  const int droite = p.fenetre.geometry().right();
  p.fenetre.Zoome(2);
  EXPECT_EQ(p.fenetre.geometry().right(), droite);
}

TEST_F(Confort, AHintBesideTheWindowUntilTheNextAcceptedKey) {
  Pilote p(GrandEcran);
  // Made with the first hint (what a screen reader hears of it: accessibilite_test.cpp).
  EXPECT_EQ(p.fenetre.findChild<QLabel*>(QStringLiteral("Indice")), nullptr);
  // The minus sign right after "×" is refused, and that refusal brings up the hint.
  p.Tape(u"2×–");
  QLabel* indice = p.fenetre.Indice();
  EXPECT_TRUE(indice->isVisible());
  EXPECT_EQ(indice->text(), QStringLiteral("Nombre négatif : ouvrez une parenthèse, 5×(–3)"));
  EXPECT_LE(indice->geometry().right(), p.fenetre.geometry().left());
  Capture(*indice, "indice");
  p.Tape(u"3");
  EXPECT_FALSE(indice->isVisible());
}

TEST_F(Confort, CtrlVPastesTheClipboard) {
  Pilote p(GrandEcran);
  // The text uses the plain "*" and "-" of a computer keyboard, so the paste must turn them into
  // the calculator's own signs. The final "=" also runs the calculation.
  QGuiApplication::clipboard()->setText(QStringLiteral("2+3*(4-1)="));
  Raccourci(p.fenetre, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
  EXPECT_EQ(p.Etiquette(QStringLiteral("LblEcran_0"))->text(), QStringLiteral("11"));
}

// One result, two copies: the spreadsheet's has fifteen decimals and no spaces, the display's has
// the digits as shown, in groups of three.
TEST_F(Confort, SpreadsheetCopyAndTheDisplaysCopy) {
  Pilote p(GrandEcran);
  p.Tape(u"1/3=");
  Raccourci(p.fenetre, Qt::Key_C, QStringLiteral("C"), Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0,333333333333333"));
  Raccourci(p.fenetre, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0,333 333 3"));
}

TEST_F(Confort, HistoryWindowNewestFirstAndAClickCopies) {
  Pilote p(GrandEcran);
  p.Tape(u"2+3×(4–1)=");
  p.Tape(u"1/4=");
  p.Tape(u"O");
  // Made when first asked for.
  EXPECT_EQ(p.fenetre.findChild<FenetreHistorique*>(), nullptr);
  // Asking for the window creates it, so the check that none exists has to come before this line.
  FenetreHistorique* h = p.fenetre.Historique();
  Raccourci(p.fenetre, Qt::Key_H, QStringLiteral("\x08"), Qt::ControlModifier);
  ASSERT_TRUE(h->isVisible());
  EXPECT_LE(h->geometry().right(), p.fenetre.geometry().left()) << "beside the window";
  EXPECT_EQ(h->windowTitle(), QStringLiteral("Historique — Tabrelle"));
  // Two entries for three inputs: clearing with "O" neither adds a line nor empties the history.
  // The assertion stops the test here, as item() gives null for a missing row.
  ASSERT_EQ(h->count(), 2);
  EXPECT_EQ(h->item(0)->text(), QStringLiteral("1÷4 = 0,25"));
  EXPECT_EQ(h->item(1)->text(), QStringLiteral("2+3×(4–1) = 11"));
  EXPECT_EQ(p.Calcul().Sequence, u"") << "Ctrl+H is no key";
  // An item view takes its mouse events on its viewport, and visualItemRect() is in viewport
  // coordinates, so the two go together.
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, h->visualItemRect(h->item(1)).center());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2+3×(4–1) = 11"));
  // Picks the other row than the one clicked, so the clipboard must change for the next check to
  // pass.
  h->setCurrentRow(0);
  QTest::keyClick(h, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1÷4 = 0,25"));
  Raccourci(p.fenetre, Qt::Key_H, QStringLiteral("\x08"), Qt::ControlModifier);
  EXPECT_FALSE(h->isVisible());
  // A calculation finished while it is hidden is there when it is shown again, and one
  // finished while it is shown at once.
  p.Tape(u"5×5=");
  Raccourci(p.fenetre, Qt::Key_H, QStringLiteral("\x08"), Qt::ControlModifier);
  ASSERT_EQ(h->count(), 3);
  EXPECT_EQ(h->item(0)->text(), QStringLiteral("5×5 = 25"));
  p.Tape(u"2+2=");
  ASSERT_EQ(h->count(), 4);
  EXPECT_EQ(h->item(0)->text(), QStringLiteral("2+2 = 4"));
}

TEST_F(Confort, AlwaysOnTopIsNoTangentAndIsRemembered) {
  {
    Pilote p(GrandEcran);
    Raccourci(p.fenetre, Qt::Key_T, QStringLiteral("\x14"), Qt::ControlModifier);
    EXPECT_TRUE(p.fenetre.AuPremierPlan());
    // Qt hides a widget when its window flags change, so the window must have been shown again
    // after the switch.
    EXPECT_TRUE(p.fenetre.isVisible());
    EXPECT_EQ(p.Calcul().Sequence, u"");
  }
  {
    Pilote p(GrandEcran);
    EXPECT_TRUE(p.fenetre.AuPremierPlan());
    Raccourci(p.fenetre, Qt::Key_T, QStringLiteral("\x14"), Qt::ControlModifier);
    EXPECT_FALSE(p.fenetre.AuPremierPlan());
  }
  // A third window is needed to see that switching off is remembered too, not only switching on.
  Pilote p(GrandEcran);
  EXPECT_FALSE(p.fenetre.AuPremierPlan());
}

TEST_F(Confort, TooltipsNameTheKeysAndTheirShortcuts) {
  Pilote p(GrandEcran);
  EXPECT_EQ(p.Touche(12)->toolTip(), QStringLiteral("Acs — cosinus inverse, en degrés (Alt+C)"));
  QLabel* mode = p.Etiquette(QStringLiteral("Label1_0"));
  EXPECT_EQ(mode->toolTip(),
            QStringLiteral("Écriture décimale — cliquer pour l'écriture scientifique (E)"));
  p.CliqueSur(mode);
  EXPECT_EQ(mode->toolTip(),
            QStringLiteral("Écriture scientifique — cliquer pour l'écriture décimale (E)"));
  // A key press refreshes the display, and that must not bring the tooltip back to the decimal
  // text.
  p.Tape(u"7");
  EXPECT_TRUE(mode->toolTip().startsWith(QStringLiteral("Écriture scientifique")))
      << "a key keeps it";
  p.CliqueSur(mode);
  EXPECT_TRUE(mode->toolTip().startsWith(QStringLiteral("Écriture décimale"))) << "and back";
  EXPECT_FALSE(p.Panneau(0)->toolTip().isEmpty());
  // These shortcuts belong to the window and not to a key, so they are looked for in the window's
  // accessible description.
  for (const char* raccourci : {"Ctrl+V", "Ctrl+Maj+C", "Ctrl+H", "Ctrl+T", "Ctrl+0"})
    EXPECT_TRUE(p.fenetre.accessibleDescription().contains(QLatin1String(raccourci))) << raccourci;
}

TEST_F(Confort, Screenshots) {
  for (double z : {1.0, 2.0, 4.0}) {
    Pilote p(GrandEcran);
    p.fenetre.Zoome(z, false);
    p.Tape(u"2+3×(4–1)=");
    // The byte array behind constData() lives until the end of the full statement, so the name
    // stays valid throughout the call. The files are named zoom-1, zoom-2 and zoom-4.
    const QImage image =
        Capture(p.fenetre, QStringLiteral("zoom-%1").arg(z).toLatin1().constData());
    // The picture has the inner size of the step.
    EXPECT_EQ(image.size(),
              QSize(std::lround(138 * z), std::lround(248 * z)) * p.fenetre.devicePixelRatioF());
  }
}

}  // namespace
}  // namespace tabrelle::fenetreqt
