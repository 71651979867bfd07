// Drives the real window in tests: finds its widgets by their control names and clicks keys
// as a user would.
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

#include "qt/etiquette_qt.h"
#include "qt/fenetre.h"
#include "qt/panneau_qt.h"
#include "qt/unites.h"
#include "tests/support/alphabet_touches.h"

namespace tabrelle::fenetreqt {

// The window, shown on the offscreen screen.
class Pilote {
 public:
  explicit Pilote(std::optional<EcranSysteme> ecran = std::nullopt) : fenetre(ecran) {
    fenetre.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  }

  QPushButton* Touche(int index) const {
    return fenetre.findChild<QPushButton*>(QStringLiteral("Touche_%1").arg(index));
  }
  EtiquetteQt* Etiquette(const QString& nom) const { return fenetre.findChild<EtiquetteQt*>(nom); }
  PanneauQt* Panneau(int index) const {
    return fenetre.findChild<PanneauQt*>(QStringLiteral("Picture1_%1").arg(index));
  }
  QWidget* Controle(const QString& nom) const { return fenetre.findChild<QWidget*>(nom); }

  void Clique(int index) const { QTest::mouseClick(Touche(index), Qt::LeftButton); }

  // Clicks the keys that type `touches`, one character a key (the tokens' own characters,
  // with "=" for ENT, "-" or "–" for the minus key, "<" for ←, "O" for AC and "D"/"G" for the
  // scroll keys).
  void Tape(std::u16string_view touches) const {
    for (char16_t c : touches) {
      const int index = IndexDe(c);
      ASSERT_GE(index, 0) << "no key for " << static_cast<int>(c);
      Clique(index);
    }
  }

  // A click at a point of the window, delivered to whatever widget lies there.
  void CliqueEn(QPoint point) const {
    QTest::mouseClick(fenetre.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
  }
  void DoubleCliqueSur(const QWidget* w) const {
    QTest::mouseDClick(fenetre.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       w->mapTo(&fenetre, w->rect().center()));
  }
  void CliqueSur(const QWidget* w) const { CliqueEn(w->mapTo(&fenetre, w->rect().center())); }

  const Calculatrice& Calcul() const { return fenetre.Calcul(); }

  // The tests' key alphabet, with the window's own letters for the keys that type no token.
  static int IndexDe(char16_t c) {
    switch (c) {
      case u'<':
        return touche::Correction;
      case u'O':
        return touche::Effacement;
      case u'G':
        return touche::DefileArriere;
      case u'D':
        return touche::DefileAvant;
      default:
        return test::IndexTouche(c);
    }
  }

  FenetreTabrelle fenetre;
};

// A key pressed and let go on the window, as the keyboard sends it to the focused widget.
inline void Raccourci(FenetreTabrelle& f, Qt::Key touche, const QString& texte,
                      Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* cible = f.findChild<QWidget*>(QStringLiteral("PictFocus"));
  QKeyEvent appui(QEvent::KeyPress, touche, m, texte);
  QApplication::sendEvent(cible, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, m, texte);
  QApplication::sendEvent(cible, &relache);
}

// Tests that change what the window remembers start and end with no settings and zoom 1.
class ReglagesNeufs : public ::testing::Test {
 protected:
  void SetUp() override { Efface(); }
  void TearDown() override { Efface(); }

 private:
  static void Efface() {
    QSettings().clear();
    DefinitZoom(1);
  }
};

}  // namespace tabrelle::fenetreqt
