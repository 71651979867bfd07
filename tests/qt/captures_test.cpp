// Pictures of the window in typical states, for a person to look at: written as PNG files
// into the build tree (TABRELLE_CAPTURES). Run at QT_SCALE_FACTOR=2 too, where each picture
// must have twice as many pixels each way and the window the same size in points.
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include "qt/historique_qt.h"
#include "qt/icones.h"
#include "tests/qt/pilote.h"

namespace tabrelle::fenetreqt {
namespace {

double Echelle() {
  bool ok = false;
  const double e = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? e : 1.0;
}

class Capture : public ::testing::Test {
 protected:
  // Grabs the window and writes it as `nom`.png, or `nom`@2x.png at twice the scale.
  void Ecrit(const char* nom) {
    QCoreApplication::processEvents();
    const QImage image = pilote.fenetre.grab().toImage();
    const double echelle = Echelle();
    EXPECT_EQ(pilote.fenetre.size(), QSize(138, 248));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), echelle);
    EXPECT_EQ(image.size(), QSize(qRound(138 * echelle), qRound(248 * echelle)));
    const QString dossier = QStringLiteral(TABRELLE_CAPTURES);
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString fichier =
        QStringLiteral("%1/%2%3.png")
            .arg(dossier, QString::fromLatin1(nom),
                 echelle == 1 ? QString() : QStringLiteral("@%1x").arg(echelle));
    EXPECT_TRUE(image.save(fichier)) << fichier.toStdString();
  }

  void Relache(Qt::Key touche, const QString& texte, Qt::KeyboardModifiers m = {}) {
    QKeyEvent e(QEvent::KeyRelease, touche, m, texte);
    QApplication::sendEvent(pilote.Controle("PictFocus"), &e);
  }

  QString Affiche(const char* nom) { return pilote.Etiquette(QString::fromLatin1(nom))->text(); }

  Pilote pilote;
};

// The window at zooms 1, 2 and 4 with a hint and the history beside it, as the screen shows
// them: only on a real X screen (xcb), which can be grabbed whole.
TEST(CaptureAides, BesideTheWindowAtEveryZoom) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs xcb";
  QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect libre = ecran->geometry();
  for (double z : {1.0, 2.0, 4.0}) {
    SCOPED_TRACE(z);
    Pilote pilote(EcranSysteme{libre.width() * 15.0, libre.height() * 15.0});
    pilote.fenetre.Zoome(z, false);
    pilote.Tape(u"2+3×(4–1)=");
    pilote.Tape(u"1/3=");
    // Ctrl+H, then a refused sign whose hint comes back with the result.
    QWidget* cible = pilote.Controle(QStringLiteral("PictFocus"));
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, QStringLiteral("\x08"));
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_H, Qt::ControlModifier, QStringLiteral("\x08"));
    QApplication::sendEvent(cible, &relache);
    pilote.Tape(u"2×–3=");
    QWidget* histoire = pilote.fenetre.Historique();
    QWidget* indice = pilote.fenetre.Indice();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(histoire));
    ASSERT_TRUE(indice->isVisible());
    QTest::qWait(500);
    // Neither aid covers the calculator.
    EXPECT_FALSE(histoire->frameGeometry().intersects(pilote.fenetre.frameGeometry()));
    EXPECT_FALSE(indice->frameGeometry().intersects(pilote.fenetre.frameGeometry()));
    QRect tout =
        pilote.fenetre.frameGeometry() | histoire->frameGeometry() | indice->frameGeometry();
    tout = tout.adjusted(-8, -8, 8, 8) & libre;
    const QImage image =
        ecran->grabWindow(0, tout.x(), tout.y(), tout.width(), tout.height()).toImage();
    const QString dossier = QStringLiteral(TABRELLE_CAPTURES);
    ASSERT_TRUE(QDir().mkpath(dossier));
    const QString fichier = QStringLiteral("%1/aides-zoom-%2.png").arg(dossier).arg(z);
    EXPECT_TRUE(image.save(fichier)) << fichier.toStdString();
  }
}

TEST_F(Capture, StartUp) {
  EXPECT_EQ(Affiche("LblEcran_0"), "0");
  Ecrit("01-demarrage");
}

TEST_F(Capture, PriorityOfTheProduct) {
  pilote.Tape(u"2+3×4=");
  EXPECT_EQ(Affiche("LblEcran_0"), "14");
  Ecrit("02-priorite");
}

TEST_F(Capture, OneThirdInScientificWriting) {
  pilote.CliqueSur(pilote.Etiquette("Label1_0"));
  pilote.Tape(u"1/3=");
  EXPECT_TRUE(pilote.Etiquette("LblEcran_1")->isVisible());
  EXPECT_TRUE(pilote.Etiquette("Label1_2")->isVisible());  // ≈
  Ecrit("03-un-tiers-scientifique");
}

TEST_F(Capture, DivisionByZero) {
  pilote.Tape(u"7/0=");
  EXPECT_EQ(Affiche("LblEcran_0"), "Division ??");
  Ecrit("04-division");
}

TEST_F(Capture, LongScrolledSequence) {
  pilote.CliqueSur(pilote.Etiquette("Label1_0"));
  pilote.Tape(u"Ö2+c30×4²–(1,5X-12+S1)³+p/7X5");
  EXPECT_TRUE(pilote.Touche(34)->isVisible());
  Ecrit("05-longue-sequence");
  pilote.Tape(u"GGG");
  Ecrit("06-longue-sequence-defilee");
}

TEST_F(Capture, RootPiAndInverseFunction) {
  pilote.Tape(u"Ö2×p+C0,5–3²=");
  EXPECT_FALSE(pilote.Touche(34)->isVisible());
  Ecrit("07-fonctions");
}

TEST_F(Capture, ConstantCalculation) {
  pilote.Tape(u"3××4=");
  EXPECT_TRUE(pilote.Calcul().ModeConstant);
  pilote.Tape(u"5=");
  EXPECT_EQ(Affiche("LblEcran_0"), "15");
  Ecrit("08-constante");
}

TEST_F(Capture, MemoryAndRefusal) {
  pilote.Tape(u"12,5m+r");
  pilote.Tape(u"5");  // refused after RM
  EXPECT_TRUE(pilote.Etiquette("Label1_1")->isVisible());
  Ecrit("09-memoire-refus");
}

TEST_F(Capture, HelpPanel) {
  Relache(Qt::Key_F1, QString());
  EXPECT_TRUE(pilote.Etiquette("Aide")->isVisible());
  Ecrit("10-aide");
}

TEST_F(Capture, RootKeyHeldDown) {
  QTest::mousePress(pilote.Touche(5), Qt::LeftButton);
  EXPECT_TRUE(pilote.Touche(5)->isDown()) << "the picture must show the key pressed";
  Ecrit("11-racine-enfoncee");
  QTest::mouseRelease(pilote.Touche(5), Qt::LeftButton);
  EXPECT_EQ(pilote.Calcul().Sequence, u"Ö");
}

TEST(Icone, DrawnAtEachSize) {
  const QString dossier = QStringLiteral(TABRELLE_CAPTURES);
  ASSERT_TRUE(QDir().mkpath(dossier));
  const QIcon icone = IconeTabrelle();
  for (int taille : {16, 24, 32, 48, 128}) {
    SCOPED_TRACE(taille);
    const QImage image = icone.pixmap(QSize(taille, taille), 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(taille, taille));
    // The corners are transparent, the middle of the face is not.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(taille / 2, taille / 2).alpha(), 255);
    EXPECT_TRUE(image.save(QStringLiteral("%1/icone-%2.png").arg(dossier).arg(taille)));
  }
}

}  // namespace
}  // namespace tabrelle::fenetreqt
