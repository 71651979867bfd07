// Around the calculator: the hint beside the window, the tooltips, the zoom, paste and the
// spreadsheet copy, the history window and always on top. The rules and the words are the
// logic's; this file only shows them.
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "ui/collage.h"
#include "ui/confort.h"
#include "ui/copie_tableur.h"
#include "ui/indices.h"
#include "ui/infobulles.h"
#include "ui/layout.h"
#include "qt/annonceur.h"
#include "qt/fenetre.h"
#include "qt/historique_qt.h"
#include "qt/panneau_qt.h"
#include "qt/touche_qt.h"
#include "qt/unites.h"

namespace tabrelle::fenetreqt {

namespace d = disposition;

namespace {

const QString CleZoom = QStringLiteral("fenetre/zoom");
const QString ClePremierPlan = QStringLiteral("fenetre/premierPlan");

}  // namespace

void FenetreTabrelle::ConstruitConfort() {
  indice_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
  indice_->setObjectName(QStringLiteral("Indice"));
  indice_->setWordWrap(true);
  indice_->setMargin(4);
  indice_->setFrameStyle(QFrame::Box | QFrame::Plain);
  indice_->setStyleSheet(
      QStringLiteral("QLabel { background: #FFFFE1; color: #000000; border: 1px solid #767676; }"));
  indice_->hide();

  for (int i = 0; i < NombreTouches; ++i)
    touches_[i]->setToolTip(TexteQt(InfobulleTouche(i)));
  const QString resultat = TexteQt(InfobulleResultat());
  panneaux_[0]->setToolTip(resultat);
  for (QLabel* l : lblEcran_)
    l->setToolTip(resultat);
  label1_[2]->setToolTip(resultat);
  panneaux_[1]->setToolTip(TexteQt(InfobulleCalcul()));
  label1_[1]->setToolTip(TexteQt(InfobulleMemoire()));

  historiqueVue_ = new FenetreHistorique(this);
  setAccessibleDescription(TexteQt(DescriptionRaccourcisConfort()));

  QSettings reglages;
  Zoome(reglages.value(CleZoom, 1.0).toDouble(), false);
  if (reglages.value(ClePremierPlan, false).toBool()) GardeAuPremierPlan(true);
}

void FenetreTabrelle::AppliqueConfort(const Controles* avant) {
  const Calculatrice& c = calcul_;
  // The mode label's tooltip follows the writing its caption names; set again only then, as
  // every setting sends the label an event.
  if (!avant || avant->Label1[0].Caption != c.Label1[0].Caption)
    label1_[0]->setToolTip(TexteQt(InfobulleMode(c.ModeScientifique())));

  if (historique_.Observe(c)) historiqueVue_->Montre(historique_);

  const std::optional<Texte> indice = suiviIndice_.Apres(c);
  if (!indice) return;
  if (indice->empty()) {
    indice_->hide();
    return;
  }
  const QString texte = TexteQt(*indice);
  indice_->setText(texte);
  indice_->setAccessibleName(texte);
  PlaceIndice();
  indice_->show();
  annonceur_->Annonce(texte);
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
  const auto& f = calcul_.Form1;
  const int droite = static_cast<int>(std::lround((f.Left + f.ScaleWidth) / d::TwipsParPixel));
  const int x = std::max(0, droite - Pixels(f.ScaleWidth));
  return origineEcran_ + QPoint(x, static_cast<int>(std::lround(f.Top / d::TwipsParPixel)));
}

double FenetreTabrelle::ZoomMaximal() const {
  return confort::ZoomMaximal(calcul_.Form1, calcul_.Screen);
}

void FenetreTabrelle::Zoome(double z, bool retenir) {
  z = std::min(confort::ZoomPermis(z), ZoomMaximal());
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
  setFixedSize(PlacePixels(0, 0, calcul_.Form1.ScaleWidth, calcul_.Form1.ScaleHeight).size());
  // Everything the model places is placed again.
  if (applique_) {
    applique_.reset();
    Applique();
  }
}

void FenetreTabrelle::GardeAuPremierPlan(bool oui) {
  QSettings().setValue(ClePremierPlan, oui);
  if (oui == AuPremierPlan()) return;
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, oui);
  // Changing the flags hides a window.
  if (visible) show();
}

bool FenetreTabrelle::AuPremierPlan() const {
  return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool FenetreTabrelle::Confort(const clavierqt::CodeTouche& code) {
  const auto action = confort::RaccourciConfort(code.KeyCode, code.Shift);
  if (!action) return false;
  using confort::Action;
  switch (*action) {
    case Action::Agrandir:
    case Action::Reduire:
    case Action::TailleNormale:
      Zoome(confort::ZoomSuivant(Zoom(), *action, ZoomMaximal()));
      break;
    case Action::Coller: {
      const QMimeData* donnees = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
      if (donnees == nullptr || !donnees->hasText()) break;
      const ResultatCollage r = Colle(calcul_, donnees->text().toStdU16String());
      suiviIndice_.NoteCollage(IndiceCollage(r, calcul_), calcul_);
      Applique();
      break;
    }
    case Action::CopieTableur:
      QGuiApplication::clipboard()->setText(TexteQt(TexteTableur(calcul_)), QClipboard::Clipboard);
      break;
    case Action::Historique:
      if (historiqueVue_->isVisible()) {
        historiqueVue_->hide();
      } else {
        historiqueVue_->move(ACote(historiqueVue_->width(), 8, 0));
        historiqueVue_->show();
      }
      break;
    case Action::PremierPlan:
      GardeAuPremierPlan(!AuPremierPlan());
      // The window shown again has lost the keyboard, which the shortcut came from; Qt does not
      // always count it active afterwards, so it is asked for whatever Qt believes.
      activateWindow();
      break;
  }
  return true;
}

}  // namespace tabrelle::fenetreqt
