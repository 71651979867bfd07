// Around the calculator: the hint beside the window, the tooltips, the zoom, the clipboard, the
// history window and always on top. The session decides each; this file only shows them.
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "qt/annonceur.h"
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
  panneaux_[0]->setToolTip(resultat);
  for (QLabel* l : lblEcran_)
    l->setToolTip(resultat);
  label1_[2]->setToolTip(resultat);
  panneaux_[1]->setToolTip(TexteQt(InfobulleCalcul()));
  label1_[1]->setToolTip(TexteQt(InfobulleMemoire()));

  setAccessibleDescription(TexteQt(DescriptionRaccourcisConfort()));

  QSettings reglages;
  Zoome(reglages.value(CleZoom, 1.0).toDouble(), false);
  if (reglages.value(ClePremierPlan, false).toBool()) GardeAuPremierPlan(true);
  // Shown once the window is (paintEvent): only the session's choice here.
  if (reglages.value(CleValeurExacte, false).toBool()) session_.Traite(ChoixValeurExacte{true});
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
  vue->move(ACote(vue->width(), 8, 0));
  vue->show();
}

// On the left while the screen has room there, as the window starts near its right edge.
QPoint FenetreTabrelle::ACote(int largeur, int ecart, int y) const {
  const QPoint gauche = mapToGlobal(QPoint(-largeur - ecart, y));
  return gauche.x() >= 0 ? gauche : mapToGlobal(QPoint(width() + ecart, y));
}

void FenetreTabrelle::PlaceIndice() {
  const int largeur = std::max(160, width());
  indice_->setFixedWidth(largeur);
  indice_->adjustSize();
  indice_->move(ACote(largeur, 4, panneaux_[1]->geometry().top()));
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
  if (retenir) QSettings().setValue(CleZoom, z);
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
  label1_[0]->setFont(PoliceEcran(PoliceDe(d::LibelleMode.Police), *label1_[0]));
  label1_[1]->setFont(PoliceEcran(PoliceDe(d::IndicateurMemoire.Police), *label1_[1]));
  label1_[2]->setFont(PoliceEcran(PoliceDe(d::SigneApproximation.Police), *label1_[2]));
  lblAutorise_->setFont(PoliceEcran(PoliceDe(d::IndicateurRefus.Police), *lblAutorise_));
  aide_->setFont(PoliceEcran(PoliceDe(d::PoliceAide), *aide_));
  for (int i = 0; i < NombreTouches; ++i) {
    touches_[i]->setFont(PoliceEcran(PoliceDe(d::Touches[i].Police), *touches_[i]));
    touches_[i]->update();
  }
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
  QSettings().setValue(ClePremierPlan, oui);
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
