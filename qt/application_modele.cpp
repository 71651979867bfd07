// Copies the logic's model of the controls onto the widgets, control by control, touching
// only what changed since the last copy.
#include <QFrame>
#include <QLabel>
#include <QRegion>

#include <optional>
#include <utility>

#include "qt/accessibilite.h"
#include "qt/etiquette_qt.h"
#include "qt/fenetre.h"
#include "qt/panneau_qt.h"
#include "qt/touche_qt.h"
#include "qt/unites.h"
#include "ui/infobulles.h"
#include "ui/layout.h"
#include "ui/parole.h"

namespace tabrelle::fenetreqt {

namespace d = disposition;

namespace {

const QPointF OrigineResultat(d::PanneauResultat.Left, d::PanneauResultat.Top);
const QPointF OrigineSequence(d::PanneauSequence.Left, d::PanneauSequence.Top);
const QPointF OrigineCadre(d::CadreClavier.Left, d::CadreClavier.Top);

bool MemePlace(const auto& a, const auto& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

void FenetreTabrelle::Applique() {
  const Calculatrice& c = Calcul();
  const Controles* avant = applique_ ? &*applique_ : nullptr;

  if (!avant || avant->Form1.Left != c.Form1.Left || avant->Form1.Top != c.Form1.Top)
    move(PlaceFenetre());
  for (std::size_t i = 0; i < panneaux_.size(); ++i) {
    const Panneau& p = c.Picture1[i];
    // The drawing is compared with the panel's own copy, and not kept a second time.
    if (!avant || panneaux_[i]->Dessin() != p.Dessin) panneaux_[i]->Dessine(p.Dessin);
    if (!avant || avant->PanneauVisible[i] != p.Visible) panneaux_[i]->setVisible(p.Visible);
  }
  if (!avant || avant->Frame1.Visible != c.Frame1.Visible) cadre_->setVisible(c.Frame1.Visible);
  AppliqueEtiquettes(avant);
  FondsDesEtiquettes();
  AppliqueTouches(avant);
  if (c.Focus == u"PictFocus" && focusWidget() != pictFocus_)
    pictFocus_->setFocus(Qt::OtherFocusReason);

  // The panel's value by name is for a screen reader only: worked out while one listens.
  std::optional<QString> valeur;
  if (QAccessible::isActive()) {
    valeur = ValeurAffichee();
    if (!avant || avant->ValeurAffichee != valeur)
      accessibilite::AnnonceResultat(panneauResultat(), *valeur);
  }
  // Assigned member by member, the keys' texts reuse their room rather than being made anew.
  Controles& a = applique_ ? *applique_ : applique_.emplace();
  a.Form1 = c.Form1;
  a.Touche = c.Touche;
  a.PanneauVisible = {c.PanneauResultat().Visible, c.PanneauSequence().Visible};
  a.Frame1 = c.Frame1;
  a.ValeurAffichee = std::move(valeur);
  a.ModeScientifique = c.ModeScientifique();
}

void FenetreTabrelle::AppliqueEtiquettes(const Controles* avant) {
  const Calculatrice& c = Calcul();
  const bool tout = avant == nullptr;
  for (std::size_t i = 0; i < lblEcran_.size(); ++i)
    lblEcran_[i]->Applique(c.LblEcran[i], OrigineResultat, tout);
  for (std::size_t i = 0; i < label1_.size(); ++i)
    label1_[i]->Applique(c.Label1[i], i == 2 ? OrigineResultat : OrigineSequence, tout);
  lblAutorise_->Applique(c.LblAutorise, OrigineSequence, tout);
  aide_->Applique(c.Aide, QPointF(), tout);
  // The mode label's tooltip follows the writing its caption names; set again only then, as
  // every setting sends the label an event.
  if (!avant || avant->ModeScientifique != c.ModeScientifique())
    libelleMode()->setToolTip(TexteQt(InfobulleMode(c.ModeScientifique())));
}

// A label of the result panel with only the panel's colour beneath it (the panel's drawing
// empty, no shown label lower in the stack over the same pixels) paints that colour itself: the
// panel is then not painted again under the result at every key.
void FenetreTabrelle::FondsDesEtiquettes() {
  const bool vide = panneauResultat()->Dessin().empty();
  // Lowest first, as they were made.
  const std::array<EtiquetteQt*, 5> etiquettes = {lblEcran_[0], lblEcran_[1], lblEcran_[2],
                                                  lblEcran_[3], signeApproximation()};
  QRegion dessous;
  for (EtiquetteQt* e : etiquettes) {
    const bool seule = vide && !dessous.intersects(e->geometry());
    e->PeintSonFond(seule ? std::optional(panneauResultat()->Fond()) : std::nullopt);
    if (!e->isHidden()) dessous += e->geometry();
  }
}

void FenetreTabrelle::AppliqueTouches(const Controles* avant) {
  for (int i = 0; i < NombreTouches; ++i) {
    const Bouton& b = Calcul().Touche[i];
    const Bouton* a = avant ? &avant->Touche[i] : nullptr;
    ToucheQt& t = *touches_[i];
    if (!a || a->Caption != b.Caption) t.setText(TexteQt(b.Caption));
    if (!a || !MemePlace(*a, b))
      t.setGeometry(PlacePixels(b.Left, b.Top, b.Width, b.Height,
                                touche::DansLeClavier(i) ? OrigineCadre : QPointF()));
    if (!a || a->Visible != b.Visible) t.setVisible(b.Visible);
  }
}

// What the result panel shows, as one line for a screen reader.
QString FenetreTabrelle::ValeurAffichee() const {
  return TexteQt(parole::ResultatEcrit(Calcul()));
}

}  // namespace tabrelle::fenetreqt
