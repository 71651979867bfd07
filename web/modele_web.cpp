/*
 * Turns the calculator's state into the JSON the page paints from. DispositionJson gives what
 * stays fixed, such as sizes, background colours, names and label fonts; ModeleSuivi::Ecrit gives
 * what an event may change. Ecrit compares groups of controls with the copies in envoye_, and
 * writes a group and refreshes its copy when they differ. Drawings name their fonts by index into
 * polices_, which can grow while the panels are written, so the font list comes after them. Labels
 * and keys carry no name in the model: their array position alone ties them to the layout.
 */
#include "web/modele_web.h"

#include <array>

#include "core/touches.h"
#include "platform/conversions.h"
#include "platform/familles.h"
#include "platform/json.h"
#include "ui/collage.h"
#include "ui/historique.h"
#include "ui/indices.h"
#include "ui/infobulles.h"
#include "ui/layout.h"
#include "ui/parole.h"
#include "ui/textes_touches.h"

namespace tabrelle::web {

namespace {

namespace d = disposition;

// A control's place is relative to the panel or frame holding it, so that container's corner is
// added. A control at Left 120 in a panel at Left 300 is written as 420; its size is unchanged.
void Place(Json& j, double left, double top, double width, double height,
           const d::Rect& origine = {0, 0, 0, 0}) {
  j.Cle("Left").Valeur(left + origine.Left).Cle("Top").Valeur(top + origine.Top);
  j.Cle("Width").Valeur(width).Cle("Height").Valeur(height);
}

void Rect(Json& j, std::string_view nom, const d::Rect& r) {
  j.Cle(nom).Objet();
  Place(j, r.Left, r.Top, r.Width, r.Height);
  j.FinObjet();
}

// Name is the family the logic asks for, Family the font the page draws with.
void PoliceObjet(Json& j, const Police& p) {
  j.Objet();
  j.Cle("Name").Valeur(p.Nom).Cle("Family").Valeur(FamilleReelle(p.Nom));
  j.Cle("Size").Valeur(p.Taille);
  j.Cle("Bold").Valeur(p.Gras).Cle("Italic").Valeur(p.Italique);
  j.FinObjet();
}

// Writes the key too, for a font inside an enclosing object. Elements of an array, as in Polices,
// go through PoliceObjet directly.
void PoliceJson(Json& j, const Police& p) {
  j.Cle("Font");
  PoliceObjet(j, p);
}

// The labels in drawing order, each with the panel it lies in.
struct EtiquetteVue {
  const char* nom;
  const d::PoliceDessin* police;
  const d::Rect* origine;
};

// Entry i must describe the same label as entry i of EtiquettesDe, since Ecrit uses one index for
// both. A null origin, as for Aide, leaves the label's place as it stands.
const std::array<EtiquetteVue, 9>& Etiquettes() {
  static const std::array<EtiquetteVue, 9> e{{
      {"LblEcran_0", &d::EcranDecimal.Police, &d::PanneauResultat},
      {"LblEcran_1", &d::EcranMantisse.Police, &d::PanneauResultat},
      {"LblEcran_2", &d::EcranFoisDix.Police, &d::PanneauResultat},
      {"LblEcran_3", &d::EcranExposant.Police, &d::PanneauResultat},
      {"Label1_0", &d::LibelleMode.Police, &d::PanneauSequence},
      {"Label1_1", &d::IndicateurMemoire.Police, &d::PanneauSequence},
      {"Label1_2", &d::SigneApproximation.Police, &d::PanneauResultat},
      {"LblAutorise", &d::IndicateurRefus.Police, &d::PanneauSequence},
      {"Aide", &d::PoliceAide, nullptr},
  }};
  return e;
}

// These point at the live controls and are taken anew for each model. envoye_ stores copies of the
// labels instead: with pointers, both sides of the comparison would change together and no
// difference would show.
std::array<const Etiquette*, 9> EtiquettesDe(const Calculatrice& c) {
  return {&c.EcranDecimal(),       &c.EcranMantisse(), &c.EcranFoisDix(),
          &c.EcranExposant(),      &c.LibelleMode(),   &c.IndicateurMemoire(),
          &c.SigneApproximation(), &c.LblAutorise,     &c.Aide};
}

}  // namespace

namespace {

void PanneauExactJson(Json& j, const PanneauExact& p) {
  // Indexed by the numeric value of p.forme, so the order here must follow the enum's, and a new
  // form needs its name added.
  static constexpr const char* Formes[] = {"Vide", "Fraction", "Phrase"};
  j.Objet();
  j.Cle("Forme").Valeur(Formes[static_cast<int>(p.forme)]);
  j.Cle("Negatif").Valeur(p.negatif);
  j.Cle("Numerateur").Valeur(p.numerateur).Cle("Denominateur").Valeur(p.denominateur);
  j.Cle("Decimale").Valeur(p.decimale).Cle("Periode").Valeur(p.periode);
  j.Cle("Suite").Valeur(p.suite);
  j.Cle("Facteurs").Valeur(p.facteurs).Cle("Division").Valeur(p.division);
  j.Cle("Simplification").Valeur(p.simplification).Cle("Phrase").Valeur(p.phrase);
  j.Cle("Ecrit").Valeur(p.Ecrit());
  j.FinObjet();
}

}  // namespace

std::string DispositionJson() {
  Json j(Json::NonFini::Nul);
  j.Objet();
  j.Cle("Width").Valeur(d::LargeurInterieure).Cle("Height").Valeur(d::HauteurInterieure);
  j.Cle("TwipsParPixel").Valeur(d::TwipsParPixel);
  j.Cle("FondFenetre").Valeur(d::FondFenetre).Cle("FondPanneau").Valeur(d::FondPanneau);
  j.Cle("FondTouche").Valeur(d::FondTouche);
  // The page measures a paste against it before handing it over.
  j.Cle("LongueurMaxCollage").Valeur(static_cast<double>(LongueurMaxCollage));
  j.Cle("Picture1").Tableau();
  for (const d::Rect& r : {d::PanneauResultat, d::PanneauSequence}) {
    j.Objet();
    Place(j, r.Left, r.Top, r.Width, r.Height);
    j.FinObjet();
  }
  j.FinTableau();
  Rect(j, "Frame1", d::CadreClavier);
  // The same order as the labels Ecrit writes. Their fonts are given here and not repeated in the
  // model.
  j.Cle("Etiquettes").Tableau();
  for (std::size_t i = 0; i < Etiquettes().size(); ++i) {
    const EtiquetteVue& e = Etiquettes()[i];
    j.Objet().Cle("Name").Valeur(e.nom);
    PoliceJson(j, d::PoliceDe(*e.police));
    j.FinObjet();
  }
  j.FinTableau();
  j.Cle("Touche").Tableau();
  // Index i is the key's number, as in the Touche array of the model, which carries the captions
  // and places but not these names and tooltips.
  for (int i = 0; i < NombreTouches; ++i) {
    j.Objet();
    j.Cle("Label").Valeur(NomTouche(i)).Cle("Description").Valeur(DescriptionTouche(i));
    j.Cle("Tooltip").Valeur(InfobulleTouche(i));
    PoliceJson(j, d::PoliceDe(d::Touches[static_cast<std::size_t>(i)].Police));
    j.FinObjet();
  }
  j.FinTableau();
  j.FinObjet();
  return std::move(j).Resultat();
}

// A fresh ModeleSuivi has sent nothing, so this model is always whole, with font indices counted
// from 0 for it alone.
std::string ModeleJson(const Session& session, const Rendu& rendu) {
  return ModeleSuivi().Ecrit(session, rendu);
}

// Returns the place of an equal font, or appends it. Fonts A, B, A give 0, 1, 0. Nothing is
// removed or reordered, because the page may still hold drawings that use earlier indices.
std::size_t ModeleSuivi::IndicePolice(const Police& p) {
  for (std::size_t i = 0; i < polices_.size(); ++i)
    if (polices_[i] == p) return i;
  polices_.push_back(p);
  return polices_.size() - 1;
}

std::string ModeleSuivi::Entier(const Session& session) const {
  // Writing through a copy leaves envoye_ untouched, so the next Ecrit still compares with the
  // last answer it gave. The copy keeps polices_, so indices already handed out mean the same
  // fonts.
  ModeleSuivi copie = *this;
  copie.ecrit_ = false;
  return copie.Ecrit(session);
}

// Each difference is recorded as sent at the moment it is written, so the page must apply every
// answer, in order. A dropped one would leave it with old parts that later answers don't repeat.
std::string ModeleSuivi::Ecrit(const Session& session, const Rendu& rendu) {
  const Calculatrice& c = session.Calcul();
  // Read before ecrit_ is set. When true it forces every optional member out, even one that
  // happens to equal the defaults in envoye_.
  const bool tout = !ecrit_;
  ecrit_ = true;
  Envoye& e = envoye_;
  Json j(Json::NonFini::Nul);
  j.Objet();
  const auto etiquettes = EtiquettesDe(c);
  bool memesEtiquettes = !tout;
  for (std::size_t i = 0; i < etiquettes.size(); ++i) {
    // After the first difference the remaining labels are copied without comparing. Those before
    // it were equal, so envoye_ ends up matching all nine, as does the array written below, which
    // is whole even for one changed label.
    if (memesEtiquettes && e.etiquettes[i] == *etiquettes[i]) continue;
    memesEtiquettes = false;
    e.etiquettes[i] = *etiquettes[i];
  }
  if (!memesEtiquettes) {
    j.Cle("Etiquettes").Tableau();
    for (std::size_t i = 0; i < etiquettes.size(); ++i) {
      const Etiquette& l = *etiquettes[i];
      const d::Rect* origine = Etiquettes()[i].origine;
      j.Objet();
      j.Cle("Caption").Valeur(l.Caption).Cle("Visible").Valeur(l.Visible);
      j.Cle("Alignment").Valeur(l.Alignment).Cle("ForeColor").Valeur(l.ForeColor);
      Place(j, l.Left, l.Top, l.Width, l.Height, origine ? *origine : d::Rect{0, 0, 0, 0});
      j.FinObjet();
    }
    j.FinTableau();
  }
  if (tout || e.touches != c.Touche) {
    e.touches = c.Touche;
    j.Cle("Touche").Tableau();
    for (std::size_t i = 0; i < c.Touche.size(); ++i) {
      const Bouton& b = c.Touche[i];
      j.Objet();
      j.Cle("Caption").Valeur(b.Caption).Cle("Visible").Valeur(b.Visible);
      // The scroll keys lie in the window, the others in the keypad's frame.
      Place(j, b.Left, b.Top, b.Width, b.Height,
            touche::DansLeClavier(static_cast<int>(i)) ? d::CadreClavier : d::Rect{0, 0, 0, 0});
      j.FinObjet();
    }
    j.FinTableau();
  }
  bool memesPanneaux = !tout;
  for (std::size_t i = 0; i < c.Picture1.size(); ++i) {
    const Panneau& p = c.Picture1[i];
    // Same scheme as for the labels: one changed panel causes both the visibility and the drawings
    // of every panel to be sent again.
    if (memesPanneaux && e.panneaux[i].visible == p.Visible && e.panneaux[i].dessin == p.Dessin)
      continue;
    memesPanneaux = false;
    e.panneaux[i] = {p.Visible, p.Dessin};
  }
  if (!memesPanneaux) {
    j.Cle("Picture1").Tableau();
    for (const Panneau& p : c.Picture1) {
      j.Objet().Cle("Visible").Valeur(p.Visible).Cle("Dessin").Tableau();
      for (const Impression& i : p.Dessin) {
        j.Objet().Cle("Text").Valeur(i.Text);
        j.Cle("Police").Valeur(static_cast<unsigned>(IndicePolice(i.Font)));
        j.Cle("ForeColor").Valeur(i.ForeColor);
        j.Cle("CurrentX").Valeur(i.CurrentX).Cle("CurrentY").Valeur(i.CurrentY);
        j.FinObjet();
      }
      j.FinTableau().FinObjet();
    }
    j.FinTableau();
  }
  // The drawings' fonts, each written once: a drawing's text names its font by its place here.
  if (tout || e.polices != polices_.size()) {
    // This has to follow Picture1, where IndicePolice may have added fonts. Since the list only
    // grows, comparing its size is enough to detect a change.
    e.polices = polices_.size();
    j.Cle("Polices").Tableau();
    for (const Police& p : polices_)
      PoliceObjet(j, p);
    j.FinTableau();
  }
  if (tout || e.cadre != c.Frame1.Visible) {
    e.cadre = c.Frame1.Visible;
    j.Cle("Frame1").Objet().Cle("Visible").Valeur(c.Frame1.Visible).FinObjet();
  }
  // The tooltips of the panels and labels, as the window gives them; only the mode's changes.
  if (tout || e.modeScientifique != c.ModeScientifique()) {
    e.modeScientifique = c.ModeScientifique();
    j.Cle("Infobulles").Objet();
    j.Cle("Picture1_0").Valeur(InfobulleResultat()).Cle("Picture1_1").Valeur(InfobulleCalcul());
    j.Cle("Label1_0").Valeur(InfobulleMode(c.ModeScientifique()));
    j.Cle("Label1_1").Valeur(InfobulleMemoire());
    j.FinObjet();
  }
  // From here on, members are written each time without comparison, apart from the history's
  // lines.
  j.Cle("Sequence").Valeur(c.Sequence);
  j.Cle("DebutAffichage").Valeur(c.DebutAffichage);
  j.Cle("Valeur").Valeur(parole::ResultatEcrit(c));
  j.Cle("Clipboard").Valeur(c.Clipboard.Contenu);
  j.Cle("ClipboardWrites").Valeur(static_cast<std::uint32_t>(c.Clipboard.Ecritures));
  j.Cle("ToucheRefusees").Valeur(static_cast<std::uint32_t>(c.ToucheRefusees));
  j.Cle("Raison").Valeur(ParoleRefus(c.Refus));
  j.Cle("Indice").Valeur(session.Indice());
  j.Cle("Annonces").Tableau();
  for (const Texte& t : rendu.annonces)
    j.Valeur(t);
  j.FinTableau();
  j.Cle("PressePapiers").Valeur(rendu.pressePapiers);
  // The history's lines go with the model only while it is shown, not with every key.
  j.Cle("HistoriqueVisible").Valeur(session.HistoriqueVisible());
  static const std::deque<EntreeHistorique> aucune;
  // A hidden history counts as empty. Hiding one that had lines therefore sends an empty array
  // once, and showing it again sends all the lines, since envoye_ then holds none.
  const auto& entrees = session.HistoriqueVisible() ? session.Calculs().Entrees() : aucune;
  if (tout || e.historique != entrees) {
    e.historique = entrees;
    j.Cle("Historique").Tableau();
    for (const EntreeHistorique& l : entrees)
      j.Valeur(l.Ligne());
    j.FinTableau();
  }
  // The exact value's panel, only while it is shown.
  j.Cle("ValeurExacteVisible").Valeur(session.ValeurExacteVisible());
  // Null states that the panel is hidden. The key is always present, as leaving a member out means
  // unchanged elsewhere in this model.
  j.Cle("ValeurExacte");
  if (session.ValeurExacteVisible())
    PanneauExactJson(j, session.PanneauValeurExacte());
  else
    j.Nul();
  j.FinObjet();
  return std::move(j).Resultat();
}

}  // namespace tabrelle::web
