#include "qt/fenetre.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/qt/touches_qt.h"
#include "qt/accessibilite.h"
#include "qt/annonceur.h"
#include "qt/etiquette_qt.h"
#include "qt/historique_qt.h"
#include "qt/icones.h"
#include "qt/panneau_qt.h"
#include "qt/touche_qt.h"
#include "qt/unites.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {

namespace d = disposition;

namespace {

// The start's temporary allocations (the widgets' construction, the first frame's layouts
// and the icon's renderings) are freed by now, but glibc keeps the freed pages of its heap:
// they go back to the system, once.
void RendLeTasInutilise() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

EcranSysteme EcranPrincipal() {
  const QScreen* ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return {};
  const QRect g = ecran->geometry();
  return {g.width() * d::TwipsParPixel, g.height() * d::TwipsParPixel};
}

constexpr Qt::WindowFlags DrapeauxFenetre =
    Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

void Colore(QWidget& w, QPalette::ColorRole role, std::uint32_t couleur) {
  QPalette palette = w.palette();
  palette.setColor(role, CouleurQt(couleur));
  w.setPalette(palette);
}

EtiquetteQt* NouvelleEtiquette(QWidget* parent, const char* nom,
                               const d::EtiquetteConception& conception) {
  auto* etiquette = new EtiquetteQt(parent);
  etiquette->setObjectName(QString::fromLatin1(nom));
  etiquette->setTextFormat(Qt::PlainText);
  etiquette->setMargin(0);
  etiquette->setIndent(0);
  etiquette->setFont(PoliceEcran(PoliceDe(conception.Police), *etiquette));
  return etiquette;
}

}  // namespace

void NommeApplication() {
  QApplication::setApplicationName(QStringLiteral("Tabrelle"));
  // The user's settings go to Tabrelle/Tabrelle.conf, not under "Unknown Organization".
  QApplication::setOrganizationName(QStringLiteral("Tabrelle"));
  // The desktop entry is named after the application id.
  QGuiApplication::setDesktopFileName(QStringLiteral(TABRELLE_APP_ID));
}

FenetreTabrelle::FenetreTabrelle(std::optional<EcranSysteme> ecran, QWidget* parent)
    : QWidget(parent, DrapeauxFenetre),
      // What a screen reader hears is worked out only while one listens.
      session_(mesure_, ecran.value_or(EcranPrincipal()), QAccessible::isActive()) {
  if (const QScreen* principal = QGuiApplication::primaryScreen())
    origineEcran_ = principal->geometry().topLeft();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tabrelle"));
  setPalette(QPalette(CouleurQt(d::FondFenetre)));
  setAutoFillBackground(true);

  QAccessible::installActivationObserver(this);
  Construit();
  ConstruitConfort();
  const Calculatrice& c = Calcul();
  setFixedSize(PlacePixels(0, 0, c.Form1.ScaleWidth, c.Form1.ScaleHeight).size());
  Applique();
  // Keyboard preview: every key of the window reaches the session, whatever widget holds the
  // focus.
  qApp->installEventFilter(this);
}

FenetreTabrelle::~FenetreTabrelle() {
  QAccessible::removeActivationObserver(this);
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void FenetreTabrelle::paintEvent(QPaintEvent*) {
  // The icon is rendered at every size the desktop may show, which is the longest step of the
  // start: it comes once the window is on the screen.
  if (icone_) return;
  icone_ = true;
  QTimer::singleShot(0, this, [this] {
    setWindowIcon(IconeTabrelle());
    RendLeTasInutilise();
  });
  // The exact value's window, remembered shown, comes beside the window once it is placed.
  if (session_.ValeurExacteVisible())
    QTimer::singleShot(0, this, [this] { MontreValeurExacte(true); });
}

void FenetreTabrelle::DecritTouches() {
  if (touchesDecrites_) return;
  touchesDecrites_ = true;
  for (int i = 0; i < NombreTouches; ++i)
    touches_[i]->setAccessibleDescription(accessibilite::DescriptionTouche(i));
}

void FenetreTabrelle::accessibilityActiveChanged(bool actif) {
  session_.Ecoute(actif);
  if (actif) DecritTouches();
  // A reader that starts listening finds the value the result panel shows.
  if (actif && applique_) {
    applique_->ValeurAffichee.reset();
    Applique();
  }
}

void FenetreTabrelle::Construit() {
  const std::array places{d::PanneauResultat, d::PanneauSequence};
  for (std::size_t i = 0; i < panneaux_.size(); ++i) {
    panneaux_[i] = new PanneauQt(CouleurQt(d::FondPanneau), this);
    // QString::arg would format the number through the C locale's data, pages that a French
    // session does not touch otherwise.
    panneaux_[i]->setObjectName(QStringLiteral("Picture1_") + QString::number(i));
    panneaux_[i]->setGeometry(PlacePixels(places[i]));
  }
  panneauSequence()->setAccessibleName(QStringLiteral("Calcul"));

  cadre_ = new QFrame(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  cadre_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  cadre_->setGeometry(PlacePixels(d::CadreClavier));

  ConstruitEtiquettes();
  ConstruitTouches();

  aide_ = NouvelleEtiquette(this, "Aide",
                            {d::AideConception, u"", d::PoliceAide, d::EncreAide, 0, false});
  aide_->setWordWrap(true);
  aide_->setAutoFillBackground(true);
  Colore(*aide_, QPalette::Window, d::FondPanneau);
  // The help covers the scroll keys too.
  aide_->raise();

  // Takes the focus after every click; it lies outside the window's inner area.
  pictFocus_ = new QWidget(this);
  pictFocus_->setObjectName(QStringLiteral("PictFocus"));
  pictFocus_->setFocusPolicy(Qt::StrongFocus);
  pictFocus_->setGeometry(PlacePixels(d::PictFocus));

  annonceur_ = new Annonceur(this);
}

void FenetreTabrelle::ConstruitEtiquettes() {
  for (std::size_t i = 0; i < lblEcran_.size(); ++i)
    lblEcran_[i] = NouvelleEtiquette(panneauResultat(),
                                     (QStringLiteral("LblEcran_") + QString::number(i)).toLatin1(),
                                     d::LblEcran[i]);
  label1_ = {NouvelleEtiquette(panneauSequence(), "Label1_0", d::LibelleMode),
             NouvelleEtiquette(panneauSequence(), "Label1_1", d::IndicateurMemoire),
             NouvelleEtiquette(panneauResultat(), "Label1_2", d::SigneApproximation)};
  lblAutorise_ = NouvelleEtiquette(panneauSequence(), "LblAutorise", d::IndicateurRefus);
}

void FenetreTabrelle::ConstruitTouches() {
  for (int i = 0; i < NombreTouches; ++i) {
    const d::ToucheConception& conception = d::Touches[i];
    // The scroll keys lie in the window, in front of the sequence panel; the others in the
    // keypad's frame.
    auto* bouton = new ToucheQt(touche::DansLeClavier(i) ? static_cast<QWidget*>(cadre_) : this);
    bouton->setObjectName(QStringLiteral("Touche_") + QString::number(i));
    bouton->setFont(PoliceEcran(PoliceDe(conception.Police), *bouton));
    bouton->setAccessibleName(accessibilite::NomTouche(i));
    connect(bouton, &QPushButton::clicked, this, [this, i, bouton] {
      // A hidden key cannot be pressed, not even through an accessibility action.
      if (!bouton->isVisibleTo(this)) return;
      Envoie(ClicTouche{i});
    });
    touches_[i] = bouton;
  }
  if (QAccessible::isActive()) DecritTouches();
  touches_[touche::Racine]->MontreRacineEnfoncee(true);
  touches_[touche::DefileArriere]->raise();
  touches_[touche::DefileAvant]->raise();
}

bool FenetreTabrelle::eventFilter(QObject* objet, QEvent* evenement) {
  switch (evenement->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      if (!objet->isWidgetType() || static_cast<QWidget*>(objet)->window() != this) return false;
      const auto& touche = static_cast<const QKeyEvent&>(*evenement);
      // The scan code pairs a release with its press; a held key's repeats are marked (main.cpp
      // asks X for no releases between them).
      std::string cle =
          std::to_string(touche.nativeScanCode() != 0 ? touche.nativeScanCode()
                                                      : static_cast<quint32>(touche.key()));
      if (evenement->type() == QEvent::KeyPress)
        Envoie(AppuiTouche{std::move(cle), clavierqt::Traduit(touche), touche.isAutoRepeat()});
      else
        Envoie(LacherTouche{std::move(cle), clavierqt::Traduit(touche), touche.isAutoRepeat()});
      return true;  // handled once, not again by the widgets it would propagate to
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Only the controls of Clic are looked at; the event may be for a QWindow too.
      if (!Clic(objet, false)) return false;
      // The second press of a double click is no click of its own: a double click on the
      // mode label switches the writing once.
      doubleClic_ = evenement->type() == QEvent::MouseButtonDblClick;
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!Clic(objet, false)) return false;
      const auto& souris = static_cast<const QMouseEvent&>(*evenement);
      const bool dedans =
          souris.button() == Qt::LeftButton && !doubleClic_ &&
          static_cast<QWidget*>(objet)->rect().contains(souris.position().toPoint());
      doubleClic_ = false;
      return Clic(objet, dedans);
    }
    default:
      return false;
  }
}

bool FenetreTabrelle::Clic(QObject* objet, bool declenche) {
  bool trouve = false;
  auto cherche = [&](QObject* controle, std::optional<Evenement> clic) {
    if (trouve || objet != controle) return;
    trouve = true;
    if (declenche && clic) Envoie(*clic);
  };
  for (int i = 0; i < 2; ++i)
    cherche(panneaux_[i], ClicPicture1{i});
  for (int i = 0; i < 3; ++i)
    cherche(label1_[i], ClicLabel1{i});
  cherche(aide_, ClicAide{});
  // The result labels and the refusal dash have no click of their own, and keep it from the
  // panel beneath them.
  for (QLabel* muette : lblEcran_)
    cherche(muette, std::nullopt);
  cherche(lblAutorise_, std::nullopt);
  return trouve;
}

void FenetreTabrelle::Envoie(const ActionSession& action) {
  Dessine(session_.Traite(action));
}

void FenetreTabrelle::Dessine(const Rendu& r) {
  if (r.calcul) Applique();
  for (const Texte& t : r.annonces)
    annonceur_->Annonce(TexteQt(t));
  if (r.indice) MontreIndice(*r.indice);
  if (r.pressePapiers) PressePapiers(*r.pressePapiers);
  if (r.historique) {
    // The lines of a hidden history are made when it is shown.
    historiqueAJour_ = false;
    if (historiqueVue_ != nullptr && historiqueVue_->isVisible()) MontreHistorique(true);
  }
  if (r.historiqueVisible) MontreHistorique(*r.historiqueVisible);
  if (r.valeurExacteVisible || r.valeurExacte) MontreValeurExacte(session_.ValeurExacteVisible());
  if (r.zoom) AppliqueZoom(*r.zoom, true);
  if (r.premierPlan) AppliquePremierPlan(*r.premierPlan);
  if (r.collage) Colle();
}

}  // namespace tabrelle::fenetreqt
