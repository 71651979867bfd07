// The exact value's window through the real window: F shows it beside the calculator, never
// over it, at every zoom; it draws the session's panel, says it to the accessible tree, and is
// remembered. Its pictures are looked at for docs/.
#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QSettings>

#include <gtest/gtest.h>

#include "qt/unites.h"
#include "qt/valeur_exacte_qt.h"
#include "tests/qt/pilote.h"

namespace tabrelle::fenetreqt {
namespace {

// A screen where every zoom step fits, and room on the left of the window.
const EcranSysteme GrandEcran{1920 * 15, 1200 * 15};

class ValeurExacteQt : public ReglagesNeufs {
 protected:
  static void F(FenetreTabrelle& f) {
    Raccourci(f, Qt::Key_F, QStringLiteral("f"));
    QCoreApplication::processEvents();
  }
  // The window and the panel as they stand on the screen, on white.
  static void Capture(FenetreTabrelle& f, QWidget& panneau, const QString& nom) {
    QCoreApplication::processEvents();
    const QRect tout = f.geometry().united(panneau.geometry()).adjusted(-8, -8, 8, 8);
    QImage image(tout.size() * f.devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(f.devicePixelRatioF());
    image.fill(Qt::white);
    QPainter p(&image);
    for (QWidget* w : {static_cast<QWidget*>(&f), &panneau})
      p.drawPixmap(w->geometry().topLeft() - tout.topLeft(), w->grab());
    p.end();
    const QString dossier = QStringLiteral(TABRELLE_CAPTURES);
    ASSERT_TRUE(QDir().mkpath(dossier));
    EXPECT_TRUE(image.save(QStringLiteral("%1/%2.png").arg(dossier, nom)));
  }
};

TEST_F(ValeurExacteQt, FShowsItBesideTheWindowAtEveryZoom) {
  Pilote p(GrandEcran);
  p.Tape(u"3/4+5/6=");
  F(p.fenetre);
  FenetreValeurExacte* vue = p.fenetre.ValeurExacte();
  ASSERT_TRUE(vue->isVisible());
  EXPECT_EQ(p.Calcul().Sequence, u"3/4+5/6=") << "F is no key of the calculator";
  EXPECT_EQ(vue->windowTitle(), QStringLiteral("Valeur exacte — Tabrelle"));
  EXPECT_EQ(vue->Panneau().numerateur, u"19");
  EXPECT_EQ(vue->Panneau().denominateur, u"12");
  EXPECT_EQ(vue->accessibleDescription(), QStringLiteral("19/12 ; 1,58(3)"));
  // As the accessibility bus gets it.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(vue);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Valeur exacte"));
  EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("19/12 ; 1,58(3)"));
  for (double z : {1.0, 1.5, 2.0, 3.0, 4.0}) {
    SCOPED_TRACE(z);
    p.fenetre.Zoome(z, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(vue->geometry().intersects(p.fenetre.geometry())) << "over the window";
    EXPECT_GE(vue->width(), 160 * z) << "drawn at the zoom";
  }
  p.Tape(u"O360");
  EXPECT_EQ(vue->accessibleDescription(), QStringLiteral("360 ; 360 = 2³ × 3² × 5"));
  F(p.fenetre);
  EXPECT_FALSE(vue->isVisible());
  EXPECT_FALSE(QSettings().value(CleValeurExacte).toBool());
}

TEST_F(ValeurExacteQt, BelowTheHistoryWhenBothAreShown) {
  Pilote p(GrandEcran);
  QKeyEvent h(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, QStringLiteral("\x08"));
  QApplication::sendEvent(p.Controle(QStringLiteral("PictFocus")), &h);
  F(p.fenetre);
  QWidget* historique = p.Controle(QStringLiteral("Historique"));
  ASSERT_TRUE(historique != nullptr && historique->isVisible());
  EXPECT_FALSE(p.fenetre.ValeurExacte()->geometry().intersects(historique->geometry()));
}

TEST_F(ValeurExacteQt, RememberedLikeTheZoom) {
  {
    Pilote p(GrandEcran);
    F(p.fenetre);
    EXPECT_TRUE(QSettings().value(CleValeurExacte).toBool());
  }
  Pilote p(GrandEcran);
  p.Tape(u"17/5=");
  QCoreApplication::processEvents();
  FenetreValeurExacte* vue = p.fenetre.ValeurExacte();
  EXPECT_TRUE(vue->isVisible());
  EXPECT_EQ(vue->Panneau().division, u"17 = 5 × 3 + 2 : quotient 3, reste 2");
}

TEST_F(ValeurExacteQt, Screenshots) {
  for (double z : {1.0, 3.0}) {
    Pilote p(GrandEcran);
    p.fenetre.Zoome(z, false);
    p.Tape(u"3/4+5/6=");
    F(p.fenetre);
    Capture(p.fenetre, *p.fenetre.ValeurExacte(), QStringLiteral("valeur-exacte-zoom-%1").arg(z));
  }
  // The other forms, to look at.
  for (const char16_t* calcul : {u"84/126=", u"O360=", u"O2×p=", u"O1/97="}) {
    Pilote p(GrandEcran);
    p.Tape(calcul);
    F(p.fenetre);
    Capture(p.fenetre, *p.fenetre.ValeurExacte(),
            QStringLiteral("valeur-exacte-%1").arg(static_cast<int>(calcul[1])));
  }
}

}  // namespace
}  // namespace tabrelle::fenetreqt
