// What a screen reader finds in the window, read through Qt's accessibility interfaces: the
// names and descriptions of the keys, the value on the result panel and the events that
// announce a new value or a refused key.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "qt/accessibilite.h"
#include "qt/annonceur.h"
#include "qt/fenetre.h"

namespace tabrelle::accessibilite {
namespace {

struct Evenement {
  QAccessible::Event type;
  QObject* objet;
  QString nom;     // the accessible name of the object when the event was sent
  QString valeur;  // for a value change
};

std::vector<Evenement>* journal = nullptr;

void Note(QAccessibleEvent* e) {
  if (journal == nullptr) return;
  QAccessibleInterface* i = e->accessibleInterface();
  QString valeur;
  if (e->type() == QAccessible::ValueChanged)
    valeur = static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
  journal->push_back({e->type(), e->object(), i ? i->text(QAccessible::Name) : QString(), valeur});
}

// Catches every accessibility event the test causes.
class Ecoute : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt sends accessibility events only while assistive software listens; stand in for it.
    QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(a, nullptr) << "this platform has no accessibility";
    a->setActive(true);
    plateforme_ = a;
    journal = &evenements;
    precedent_ = QAccessible::installUpdateHandler(&Note);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(precedent_);
    journal = nullptr;
    if (plateforme_ != nullptr) plateforme_->setActive(false);
  }

  // A screen reader that starts or stops listening.
  void Lecteur(bool actif) { plateforme_->setActive(actif); }

  std::vector<Evenement> evenements;

 private:
  QAccessible::UpdateHandler precedent_ = nullptr;
  QPlatformAccessibility* plateforme_ = nullptr;
};

// The window as a screen reader walks it.
class Fenetre : public Ecoute {
 protected:
  void SetUp() override {
    Ecoute::SetUp();
    fenetre.emplace(EcranSysteme{15360, 11520});
    Parcourt(QAccessible::queryAccessibleInterface(&*fenetre));
  }
  void TearDown() override {
    fenetre.reset();
    Ecoute::TearDown();
  }

  // Presses a key as assistive software does: by its accessible name and its press action.
  void Presse(const QString& nom) {
    SCOPED_TRACE(nom.toStdString());
    ASSERT_TRUE(boutons.contains(nom));
    QAccessibleInterface* bouton = boutons.at(nom);
    ASSERT_NE(bouton->actionInterface(), nullptr);
    auto* widget = qobject_cast<QAbstractButton*>(bouton->object());
    ASSERT_NE(widget, nullptr);
    bouton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press is animated: the click comes when the button rises again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !widget->isDown(); }, 2000));
  }

  QString TexteResultat() {
    QWidget* panneau = fenetre->findChild<QWidget*>(QStringLiteral("Picture1_0"));
    if (panneau == nullptr) return QStringLiteral("no result panel");
    return QAccessible::queryAccessibleInterface(panneau)->text(QAccessible::Name);
  }

  std::optional<fenetreqt::FenetreTabrelle> fenetre;
  std::map<QString, QAccessibleInterface*> boutons;  // push buttons by accessible name
  int nombreBoutons = 0;

 private:
  void Parcourt(QAccessibleInterface* i) {
    if (i == nullptr) return;
    if (i->role() == QAccessible::Button) {
      ++nombreBoutons;
      boutons[i->text(QAccessible::Name)] = i;
    }
    for (int n = 0; n < i->childCount(); ++n)
      Parcourt(i->child(n));
  }
};

struct Touche {
  int index;
  const char* nom;
  const char* raccourci;  // what the description names as the keyboard shortcut
};

constexpr Touche Touches[] = {
    {0, "Mettre en mémoire", "Touche M"},
    {1, "Ajouter à la mémoire", "Alt+M"},
    {2, "Rappel de la mémoire", "Touche R"},
    {3, "Correction", "Retour arrière"},
    {4, "Tout effacer", "Touche O"},
    {5, "Racine carrée", "Page suivante"},
    {6, "Carré", "Page précédente"},
    {7, "Cosinus", "Touche C"},
    {8, "Sinus", "Touche S"},
    {9, "Tangente", "Touche T"},
    {10, "Pi", "Touche P"},
    {11, "Cube", "U ou B"},
    {12, "Arc cosinus", "Alt+C"},
    {13, "Arc sinus", "Alt+S"},
    {14, "Arc tangente", "Alt+T"},
    {15, "Sept", "7"},
    {16, "Huit", "8"},
    {17, "Neuf", "9"},
    {18, "Parenthèse ouvrante", "parenthèse"},
    {19, "Parenthèse fermante", "parenthèse"},
    {20, "Quatre", "4"},
    {21, "Cinq", "5"},
    {22, "Six", "6"},
    {23, "Multiplier", "constante"},
    {24, "Diviser", "constante"},
    {25, "Un", "1"},
    {26, "Deux", "2"},
    {27, "Trois", "3"},
    {28, "Plus", "constante"},
    {29, "Moins", "signe"},
    {30, "Zéro", "0"},
    {31, "Virgule", "virgule"},
    {32, "Fois dix puissance", "Touche X"},
    {33, "Entrée, résultat", "Entrée"},
    {34, "Défiler vers la gauche", "Touche G"},
    {35, "Défiler vers la droite", "Touche D"},
};

TEST_F(Fenetre, EveryKeyHasItsFrenchNameAndADescription) {
  EXPECT_EQ(nombreBoutons, 36);
  std::map<QString, int> descriptions;
  for (const Touche& t : Touches) {
    SCOPED_TRACE(t.nom);
    const QString nom = QString::fromUtf8(t.nom);
    ASSERT_TRUE(boutons.contains(nom)) << "no button of that name";
    QAccessibleInterface* b = boutons.at(nom);
    EXPECT_EQ(b->object()->objectName(), QStringLiteral("Touche_%1").arg(t.index));
    const QString description = b->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QString::fromUtf8(t.raccourci))) << description.toStdString();
    EXPECT_NE(description, nom);
    ++descriptions[description];
  }
  for (const auto& [description, fois] : descriptions) {
    SCOPED_TRACE(description.toStdString());
    EXPECT_EQ(fois, 1);
  }
}

// The keys' descriptions are a screen reader's alone: a window started while none listens has
// none yet, and has them all, as a reader hears them, once one starts listening.
TEST_F(Ecoute, TheKeysAreDescribedOnceAReaderListens) {
  Lecteur(false);
  fenetreqt::FenetreTabrelle f(EcranSysteme{15360, 11520});
  const auto touche = [&f](int i) {
    return f.findChild<QAbstractButton*>(QStringLiteral("Touche_") + QString::number(i));
  };
  for (int i = 0; i < NombreTouches; ++i)
    EXPECT_TRUE(touche(i)->accessibleDescription().isEmpty()) << i;
  Lecteur(true);
  for (int i = 0; i < NombreTouches; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(DescriptionTouche(i).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(touche(i))->text(QAccessible::Description),
              DescriptionTouche(i));
  }
}

TEST_F(Fenetre, ResultPanelReadsTheValueShown) {
  struct Cas {
    std::vector<const char*> touches;
    const char* lu;
  };
  const Cas cas[] = {
      {{"Un", "Plus", "Deux", "Multiplier", "Trois"}, "3"},
      {{"Entrée, résultat"}, "7"},
      {{"Deux", "Diviser", "Trois", "Entrée, résultat"}, "≈ 0,666 666 7"},
      {{"Tout effacer"}, "0"},
      {{"Un", "Diviser", "Zéro", "Entrée, résultat"}, "Division ??"},
  };
  for (const Cas& c : cas) {
    for (const char* t : c.touches)
      Presse(QString::fromUtf8(t));
    EXPECT_EQ(TexteResultat().toStdString(), c.lu);
  }
}

TEST_F(Fenetre, NewValueIsAnnounced) {
  evenements.clear();
  Presse(QStringLiteral("Sept"));
  QWidget* panneau = fenetre->findChild<QWidget*>(QStringLiteral("Picture1_0"));
  bool annonce = false;
  for (const Evenement& e : evenements) {
    if (e.objet != panneau) continue;
    if (e.type == QAccessible::NameChanged && e.nom == QStringLiteral("7")) annonce = true;
    if (e.type == QAccessible::ValueChanged && e.valeur == QStringLiteral("7")) annonce = true;
  }
  EXPECT_TRUE(annonce);
}

// Whether each announcement heard says the expected words first: the classroom hints may follow
// them, after the announcer's pause.
bool Commencent(const std::vector<std::string>& entendus,
                const std::vector<std::string>& attendus) {
  if (entendus.size() != attendus.size()) return false;
  for (std::size_t i = 0; i < entendus.size(); ++i)
    if (entendus[i] != attendus[i] && !entendus[i].starts_with(attendus[i] + ". ")) return false;
  return true;
}

// The window on screen, as a screen reader hears it: what its announcer says after each key.
class FenetreVue : public Fenetre {
 protected:
  void SetUp() override {
    Fenetre::SetUp();
    fenetre->show();
    // By name: without a meta-object of its own, a cast by Qt would take any widget.
    annonceur = dynamic_cast<fenetreqt::Annonceur*>(
        fenetre->findChild<QWidget*>(QStringLiteral("Annonceur"), Qt::FindDirectChildrenOnly));
    ASSERT_NE(annonceur, nullptr);
    focus = fenetre->focusWidget();
    ASSERT_NE(focus, nullptr);
  }

  // What was heard since the last call, once the announcer has spoken.
  std::vector<std::string> Entendus() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return annonceur->EnAttente().isEmpty(); }, 1000));
    std::vector<std::string> textes;
    for (const Evenement& e : evenements)
      if (e.type == QAccessible::ObjectShow && e.objet == annonceur->Voix())
        textes.push_back(e.nom.toStdString());
    evenements.clear();
    return textes;
  }

  fenetreqt::Annonceur* annonceur = nullptr;
  QWidget* focus = nullptr;
};

TEST_F(FenetreVue, SaysWhatEachKeyChangesAndTheFocusStays) {
  ASSERT_EQ(focus->objectName(), QStringLiteral("PictFocus"));
  struct Cas {
    const char* touche;
    std::vector<std::string> entendu;
  };
  const Cas cas[] = {
      {"Sept", {"7"}},
      {"Multiplier", {"fois"}},
      {"Six", {"6"}},
      {"Entrée, résultat", {"42"}},
      {"Tout effacer", {"0"}},
      {"Cinq", {"5"}},
      {"Entrée, résultat", {"5"}},  // the same value, said again
      {"Entrée, résultat", {"Résultat dans Ans : tapez un nouveau calcul. 0"}},
      {"Deux", {"2"}},
      {"Multiplier", {"fois"}},
      {"Moins", {"Une parenthèse d'abord : nombre négatif refusé"}},
      // A second refusal in a row.
      {"Moins", {"Une parenthèse d'abord : nombre négatif refusé"}},
      {"Tout effacer", {"0"}},
      {"Un", {"1"}},
      {"Diviser", {"divisé par"}},
      {"Zéro", {"0"}},
      {"Entrée, résultat", {"Division impossible"}},
      {"Huit", {"Division impossible"}},  // the keypad is locked
      {"Correction", {"effacé : égale. 0"}},
      {"Tout effacer", {}},
      {"Trois", {"3"}},
      {"Mettre en mémoire", {"mettre en mémoire. mémoire"}},
  };
  Entendus();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.touche);
    Presse(QString::fromUtf8(c.touche));
    EXPECT_PRED2(Commencent, Entendus(), c.entendu);
    EXPECT_EQ(fenetre->focusWidget(), focus);
  }
  // What the panel shows on screen stays as it was.
  EXPECT_EQ(TexteResultat(), QStringLiteral("3"));
}

TEST_F(FenetreVue, KeyboardShortcutsThatSpeak) {
  struct Cas {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    std::vector<std::string> entendu;
  };
  const Cas cas[] = {
      // Typed digits and "+" are the screen reader's own echo.
      {Qt::Key_2, Qt::NoModifier, {}},
      {Qt::Key_Plus, Qt::NoModifier, {}},
      {Qt::Key_3, Qt::NoModifier, {}},
      {Qt::Key_F2, Qt::NoModifier, {"2 plus 3, affiché 3"}},
      {Qt::Key_Return, Qt::NoModifier, {"5"}},
      {Qt::Key_F2, Qt::NoModifier, {"2 plus 3 égale 5"}},
      // The exact value: F shows it and says it, F3 says it again, F hides it.
      {Qt::Key_F, Qt::NoModifier, {"valeur exacte affichée : 5 est un nombre premier"}},
      {Qt::Key_F3, Qt::NoModifier, {"5 est un nombre premier"}},
      {Qt::Key_F, Qt::NoModifier, {"valeur exacte fermée"}},
      {Qt::Key_E, Qt::NoModifier, {"Écriture scientifique"}},
      // The help, a line at each Shift; another key closes it and acts no more.
      {Qt::Key_F1,
       Qt::NoModifier,
       {"Utilisation du clavier. Maj : ligne suivante ; une autre touche ferme l'aide"}},
      {Qt::Key_Shift, Qt::NoModifier, {"AC : Touche O"}},
      {Qt::Key_Shift, Qt::NoModifier, {"Écriture : Touche E"}},
      {Qt::Key_F2, Qt::NoModifier, {"5. 2 plus 3 égale 5"}},
  };
  Entendus();
  for (const Cas& c : cas) {
    SCOPED_TRACE(QKeySequence(c.touche).toString().toStdString());
    QTest::keyClick(focus, c.touche, c.modificateurs);
    const std::vector<std::string> entendu = Entendus();
    EXPECT_PRED2(Commencent, entendu, c.entendu);
    EXPECT_EQ(fenetre->focusWidget(), focus);
  }
}

// The refusal is said short, the fix first; its hint is only shown.
TEST_F(FenetreVue, TheRefusalIsSpokenShortAndItsHintShown) {
  Entendus();
  for (const char* touche : {"Deux", "Multiplier", "Moins"})
    Presse(QString::fromUtf8(touche));
  EXPECT_EQ(Entendus(), (std::vector<std::string>{
                            "2", "fois", "Une parenthèse d'abord : nombre négatif refusé"}));
}

// Without a screen reader nothing is worked out for one; one that starts listening finds the
// value shown and hears what changes from then on.
TEST_F(FenetreVue, SilentWithoutAReaderAndUpToDateWhenOneListens) {
  Entendus();
  const QString nomAvant = annonceur->accessibleName();
  Lecteur(false);
  for (const char* touche : {"Sept", "Plus", "Deux", "Multiplier", "Moins"})
    Presse(QString::fromUtf8(touche));
  EXPECT_TRUE(annonceur->EnAttente().isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(annonceur->accessibleName(), nomAvant);
  EXPECT_TRUE(evenements.empty());
  EXPECT_EQ(TexteResultat(), QStringLiteral("0")) << "left as the last reader heard it";
  Lecteur(true);
  EXPECT_EQ(TexteResultat(), QStringLiteral("2"));
  Presse(QStringLiteral("Trois"));
  EXPECT_EQ(Entendus(), std::vector<std::string>{"3"});
  Presse(QStringLiteral("Entrée, résultat"));
  EXPECT_PRED2(Commencent, Entendus(), std::vector<std::string>{"13"});
}

TEST_F(Ecoute, ResultAnnouncedEvenWhenItRepeats) {
  QWidget panneau;
  AnnonceResultat(&panneau, QStringLiteral("12"));
  AnnonceResultat(&panneau, QStringLiteral("12"));
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&panneau);
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("12"));
  EXPECT_EQ(i->text(QAccessible::Description), QStringLiteral("12"));
  int noms = 0, valeurs = 0;
  for (const Evenement& e : evenements) {
    if (e.objet != &panneau) continue;
    if (e.type == QAccessible::NameChanged && e.nom == "12") ++noms;
    if (e.type == QAccessible::ValueChanged && e.valeur == "12") ++valeurs;
  }
  EXPECT_EQ(noms, 2);
  EXPECT_EQ(valeurs, 2);
}

// An announcer in a shown window, with the focus on another widget.
class Annonces : public Ecoute {
 protected:
  void SetUp() override {
    Ecoute::SetUp();
    fenetre.resize(100, 100);
    focus = new QWidget(&fenetre);
    focus->setFocusPolicy(Qt::StrongFocus);
    annonceur = new fenetreqt::Annonceur(&fenetre);
    fenetre.show();
    focus->setFocus();
    evenements.clear();
  }

  // The texts heard: the announcer's name each time it appears.
  std::vector<QString> Entendus() const {
    std::vector<QString> textes;
    for (const Evenement& e : evenements)
      if (e.type == QAccessible::ObjectShow && e.objet == annonceur->Voix())
        textes.push_back(e.nom);
    return textes;
  }

  void Attend() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return annonceur->EnAttente().isEmpty(); }, 1000));
  }

  QWidget fenetre;
  QWidget* focus = nullptr;
  fenetreqt::Annonceur* annonceur = nullptr;
};

// A notification in a status bar: the screen reader says its text without its role word.
TEST_F(Annonces, IsANotificationInAStatusBarThatTakesNoRoomAndNoFocus) {
  QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(annonceur);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(annonceur->Voix());
  ASSERT_NE(barre, nullptr);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(barre->role(), QAccessible::StatusBar);
  EXPECT_EQ(i->role(), QAccessible::Notification);
  ASSERT_NE(i->parent(), nullptr);
  EXPECT_EQ(i->parent()->object(), annonceur);
  for (QWidget* w : {static_cast<QWidget*>(annonceur), annonceur->Voix()}) {
    EXPECT_TRUE(w->size().isEmpty());
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
  }
  // Nothing is heard while nothing was announced.
  EXPECT_FALSE(annonceur->Voix()->isVisible());
  annonceur->Annonce(QStringLiteral("42"));
  Attend();
  EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("42"));
  EXPECT_EQ(fenetre.focusWidget(), focus);
  EXPECT_TRUE(annonceur->Voix()->size().isEmpty());
}

TEST_F(Annonces, EveryAnnouncementIsHeardInOrder) {
  struct Cas {
    std::vector<const char*> annonces;  // in one turn of the event loop
    const char* entendu;
  };
  const Cas cas[] = {
      {{"42"}, "42"},
      {{"42"}, "42"},  // the same text again
      {{"Division ??"}, "Division ??"},
      {{"Touche refusée", "nombre négatif"}, "Touche refusée. nombre négatif"},
      {{"", "mémoire", ""}, "mémoire"},
  };
  std::vector<QString> attendus;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.entendu);
    for (const char* a : c.annonces)
      annonceur->Annonce(QString::fromUtf8(a));
    Attend();
    attendus.push_back(QString::fromUtf8(c.entendu));
    EXPECT_EQ(Entendus(), attendus);
  }
  // Each appearance follows a disappearance.
  int caches = 0;
  for (const Evenement& e : evenements)
    if (e.type == QAccessible::ObjectHide && e.objet == annonceur->Voix()) ++caches;
  EXPECT_EQ(caches, static_cast<int>(attendus.size()) - 1);
}

TEST(NomTouche, OutsideTheKeypadIsEmpty) {
  for (int index : {-1, 36, 1000}) {
    SCOPED_TRACE(index);
    EXPECT_TRUE(NomTouche(index).isEmpty());
    EXPECT_TRUE(DescriptionTouche(index).isEmpty());
  }
}

}  // namespace
}  // namespace tabrelle::accessibilite
