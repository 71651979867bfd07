// Around the calculator: the hint beside the window, the tooltips, the zoom, the clipboard, the
// history window and always on top. The session decides each; this file only shows them.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qt/annonceur.h"
#include "qt/etiquette_qt.h"
#include "qt/fenetre.h"
#include "qt/historique_qt.h"
#include "qt/panneau_qt.h"
#include "qt/touche_qt.h"
#include "qt/unites.h"
#include "qt/valeur_exacte_qt.h"
#include "ui/infobulles.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {

namespace d = disposition;

namespace {

// The settings have a folder of their own: $XDG_CONFIG_HOME, else $HOME/.config. Without
// either, Qt would write to /.config; nothing is written, and standard error says so once.
bool ReglagesPossibles() {
  static const bool possibles = [] {
    const auto absolu = [](const char* nom) {
      const char* v = std::getenv(nom);
      return v != nullptr && v[0] == '/';
    };
    if (absolu("XDG_CONFIG_HOME") || absolu("HOME")) return true;
    std::fputs(
        "tabrelle: neither HOME nor XDG_CONFIG_HOME gives a configuration folder: the zoom and "
        "always on top are not kept\n",
        stderr);
    return false;
  }();
  return possibles;
}

void Retient(const QString& cle, const QVariant& valeur) {
  if (ReglagesPossibles()) QSettings().setValue(cle, valeur);
}

// Whether one of the files Qt's settings read exists, sought as QSettings seeks them: the
// application's and the organisation's file in the user's folder, then in each of the
// system's ($XDG_CONFIG_DIRS). A first start, and a pupil who never changed a setting, have
// none: the defaults are then taken without Qt's settings code, a block of Qt Core that
// nothing else at start runs (64 KiB resident).
bool ReglagesEcrits() {
  QString organisation = QCoreApplication::organizationName();
  if (organisation.isEmpty()) organisation = QStringLiteral("Unknown Organization");  // as Qt
  const QString application =
      organisation + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf");
  const QString communs = organisation + QStringLiteral(".conf");
  for (const QString& dossier :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    if (QFileInfo::exists(dossier + u'/' + application) ||
        QFileInfo::exists(dossier + u'/' + communs))
      return true;
  return false;
}

QVariant Relit(const QString& cle, const QVariant& defaut) {
  return ReglagesPossibles() && ReglagesEcrits() ? QSettings().value(cle, defaut) : defaut;
}

const QString CleZoom = QStringLiteral("fenetre/zoom");
const QString ClePremierPlan = QStringLiteral("fenetre/premierPlan");

}  // namespace

QLabel* FenetreTabrelle::Indice() {
  if (indice_ != nullptr) return indice_;
  // Its style sheet alone costs a good part of a millisecond: made for the first hint.
  indice_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
  indice_->setObjectName(QStringLiteral("Indice"));
  indice_->setWordWrap(true);
  indice_->setMargin(4);
  indice_->setFrameStyle(QFrame::Box | QFrame::Plain);
  indice_->setStyleSheet(
      QStringLiteral("QLabel { background: #FFFFE1; color: #000000; border: 1px solid #767676; }"));
  indice_->hide();
  return indice_;
}

FenetreHistorique* FenetreTabrelle::Historique() {
  if (historiqueVue_ == nullptr)
    historiqueVue_ = new FenetreHistorique(
        this, [this](int ligne) { Envoie(CopieEntree{static_cast<std::size_t>(ligne)}); },
        [this] { Envoie(FermeHistorique{}); });
  return historiqueVue_;
}

void FenetreTabrelle::ConstruitConfort() {
  for (int i = 0; i < NombreTouches; ++i)
    touches_[i]->setToolTip(TexteQt(InfobulleTouche(i)));
  const QString resultat = TexteQt(InfobulleResultat());
  panneauResultat()->setToolTip(resultat);
  for (QLabel* l : lblEcran_)
    l->setToolTip(resultat);
  signeApproximation()->setToolTip(resultat);
  panneauSequence()->setToolTip(TexteQt(InfobulleCalcul()));
  indicateurMemoire()->setToolTip(TexteQt(InfobulleMemoire()));

  setAccessibleDescription(TexteQt(DescriptionRaccourcisConfort()));

  Zoome(Relit(CleZoom, 1.0).toDouble(), false);
  if (Relit(ClePremierPlan, false).toBool()) GardeAuPremierPlan(true);
  // Shown once the window is (paintEvent): only the session's choice here.
  if (Relit(CleValeurExacte, false).toBool()) session_.Traite(ChoixValeurExacte{true});
}

void FenetreTabrelle::RetientValeurExacte(bool oui) {
  if (Relit(CleValeurExacte, false).toBool() != oui) Retient(CleValeurExacte, oui);
}

void FenetreTabrelle::MontreIndice(const Texte& indice) {
  if (indice.empty()) {
    if (indice_ != nullptr) indice_->hide();
    return;
  }
  const QString texte = TexteQt(indice);
  Indice()->setText(texte);
  indice_->setAccessibleName(texte);
  PlaceIndice();
  indice_->show();
}

void FenetreTabrelle::PressePapiers(const Texte& texte) {
  QClipboard* systeme = QGuiApplication::clipboard();
  if (texte.empty())
    systeme->clear(QClipboard::Clipboard);
  else
    systeme->setText(TexteQt(texte), QClipboard::Clipboard);
}

void FenetreTabrelle::Colle() {
  const QMimeData* donnees = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
  if (donnees != nullptr && donnees->hasText())
    Envoie(CollageTexte{donnees->text().toStdU16String()});
}

void FenetreTabrelle::MontreHistorique(bool oui) {
  if (!oui) {
    if (historiqueVue_ != nullptr) historiqueVue_->hide();
    return;
  }
  FenetreHistorique* vue = Historique();
  if (!historiqueAJour_) {
    vue->Montre(session_.Calculs());
    historiqueAJour_ = true;
  }
  if (vue->isVisible()) return;
  vue->Zoome(Zoom(), TailleHistorique());
  vue->move(ACote(vue->frameGeometry().size(), Pixels(120), 0));
  vue->show();
  if (indice_ != nullptr && indice_->isVisible()) PlaceIndice();
}

QPoint FenetreTabrelle::ACote(QSize taille, int ecart, int y, bool evitantHistorique) const {
  const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect cadre = frameGeometry();
  // The window's inner top, where `y` counts from.
  const int interieur = mapToGlobal(QPoint(0, 0)).y() - cadre.y() + y;
  const auto place = [&](QRect autour) {
    const confort::Rectangle r =
        confort::PlaceACote({ecran.x(), ecran.y(), ecran.width(), ecran.height()},
                            {autour.x(), cadre.y(), autour.width(), cadre.height()}, taille.width(),
                            taille.height(), ecart, interieur);
    return QRect(r.x, r.y, r.largeur, r.hauteur);
  };
  // The hint goes beyond the history shown beside the window; where the screen has no room for
  // both, over the history rather than over the calculator.
  if (evitantHistorique && historiqueVue_ != nullptr && historiqueVue_->isVisible()) {
    const QRect audela = place(cadre | historiqueVue_->frameGeometry());
    if (!audela.intersects(cadre)) return audela.topLeft();
  }
  return place(cadre).topLeft();
}

QSize FenetreTabrelle::TailleHistorique() const {
  const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect cadre = frameGeometry();
  const confort::Taille t = confort::TailleHistorique(
      {ecran.x(), ecran.y(), ecran.width(), ecran.height()},
      {cadre.x(), cadre.y(), cadre.width(), cadre.height()}, Zoom(),
      confort::LargeurIndiceAuZoom(Zoom(), width()), Pixels(120), Pixels(60));
  return {t.largeur, t.hauteur};
}

void FenetreTabrelle::PlaceIndice() {
  // At the zoom's size: its font and its width grow with the window.
  indice_->setFont(PoliceApplication(Zoom()));
  indice_->setFixedWidth(confort::LargeurIndiceAuZoom(Zoom(), width()));
  indice_->adjustSize();
  indice_->move(ACote(indice_->size(), Pixels(60), panneauSequence()->geometry().top(), true));
}

void FenetreTabrelle::PlaceAides() {
  if (historiqueVue_ != nullptr && historiqueVue_->isVisible()) {
    historiqueVue_->Zoome(Zoom(), TailleHistorique());
    historiqueVue_->move(ACote(historiqueVue_->frameGeometry().size(), Pixels(120), 0));
  }
  if (indice_ != nullptr && indice_->isVisible()) PlaceIndice();
  if (valeurExacte_ != nullptr && valeurExacte_->isVisible()) PlaceValeurExacte();
}

void FenetreTabrelle::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  PlaceAides();
}

void FenetreTabrelle::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PlaceAides();
}

QPoint FenetreTabrelle::PlaceFenetre() const {
  // The logic places the window at zoom 1; a larger window keeps its right edge there.
  const auto& f = Calcul().Form1;
  const int droite = static_cast<int>(std::lround((f.Left + f.ScaleWidth) / d::TwipsParPixel));
  const int x = std::max(0, droite - Pixels(f.ScaleWidth));
  return origineEcran_ + QPoint(x, static_cast<int>(std::lround(f.Top / d::TwipsParPixel)));
}

void FenetreTabrelle::Zoome(double z, bool retenir) {
  const Rendu r = session_.Traite(ChoixZoom{z});
  if (r.zoom) AppliqueZoom(*r.zoom, retenir);
}

void FenetreTabrelle::AppliqueZoom(double z, bool retenir) {
  if (retenir) Retient(CleZoom, z);
  if (z == Zoom() && applique_) return;
  DefinitZoom(z);
  Redimensionne();
}

// Every pixel size again from the twips, at the new zoom.
void FenetreTabrelle::Redimensionne() {
  const std::array places{d::PanneauResultat, d::PanneauSequence};
  for (std::size_t i = 0; i < panneaux_.size(); ++i) {
    panneaux_[i]->setGeometry(PlacePixels(places[i]));
    panneaux_[i]->update();
  }
  cadre_->setGeometry(PlacePixels(d::CadreClavier));
  pictFocus_->setGeometry(PlacePixels(d::PictFocus));
  for (std::size_t i = 0; i < lblEcran_.size(); ++i)
    lblEcran_[i]->setFont(PoliceEcran(PoliceDe(d::LblEcran[i].Police), *lblEcran_[i]));
  libelleMode()->setFont(PoliceEcran(PoliceDe(d::LibelleMode.Police), *libelleMode()));
  indicateurMemoire()->setFont(
      PoliceEcran(PoliceDe(d::IndicateurMemoire.Police), *indicateurMemoire()));
  signeApproximation()->setFont(
      PoliceEcran(PoliceDe(d::SigneApproximation.Police), *signeApproximation()));
  lblAutorise_->setFont(PoliceEcran(PoliceDe(d::IndicateurRefus.Police), *lblAutorise_));
  aide_->setFont(PoliceEcran(PoliceDe(d::PoliceAide), *aide_));
  for (int i = 0; i < NombreTouches; ++i) {
    touches_[i]->setFont(PoliceEcran(PoliceDe(d::Touches[i].Police), *touches_[i]));
    touches_[i]->update();
  }
  // The tooltips at the zoom's size too.
  QToolTip::setFont(PoliceApplication(Zoom()));
  setFixedSize(PlacePixels(0, 0, Calcul().Form1.ScaleWidth, Calcul().Form1.ScaleHeight).size());
  // Everything the model places is placed again.
  if (applique_) {
    applique_.reset();
    Applique();
  }
  if (valeurExacte_ != nullptr && valeurExacte_->isVisible()) MontreValeurExacte(true);
}

void FenetreTabrelle::GardeAuPremierPlan(bool oui) {
  Dessine(session_.Traite(ChoixPremierPlan{oui}));
}

void FenetreTabrelle::AppliquePremierPlan(bool oui) {
  Retient(ClePremierPlan, oui);
  if (oui == AuPremierPlan()) return;
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, oui);
  // Changing the flags hides a window. Shown again, it has lost the keyboard, which the
  // shortcut came from; Qt does not always count it active afterwards, so it is asked for
  // whatever Qt believes.
  if (visible) {
    show();
    activateWindow();
  }
}

bool FenetreTabrelle::AuPremierPlan() const {
  return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace tabrelle::fenetreqt
