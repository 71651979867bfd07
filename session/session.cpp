#include "session/session.h"

#include <algorithm>
#include <utility>

#include "ui/collage.h"
#include "ui/copie_tableur.h"

namespace tabrelle {

struct Session::Visite {
  Session& s;
  Rendu& r;

  void operator()(const Evenement& e) const { s.Evenement_(e, r); }
  void operator()(const AppuiTouche& a) const {
    // A held key acts once, when let go; in the help, Shift says the next line as it goes down.
    if (a.repetition) return;
    if (a.code && s.ecoute_ && s.calc_.AideOuverte() && parole::DemandeLigneAide(*a.code))
      r.annonces.push_back(parole::LigneAideSuivante(s.calc_, s.ligneAide_));
    if (const auto action = s.touches_.Appui(a.cle, a.code, s.calc_.AideOuverte()))
      s.Raccourci_(*action, r);
  }
  void operator()(const LacherTouche& l) const {
    if (l.repetition) return;
    if (const auto code = s.touches_.Lacher(l.cle, l.code)) s.Evenement_(Relache(*code), r);
  }
  void operator()(const Raccourci& a) const { s.Raccourci_(a.action, r); }
  void operator()(const CollageTexte& c) const {
    const Texte avant = s.calc_.Sequence;
    // The exact companion follows the keys one by one: a calculation may end inside the text.
    const ResultatCollage resultat =
        Colle(s.calc_, c.texte, [&](const Calculatrice& calc) { s.exact_.Suit(calc); });
    s.suiviIndice_.NoteCollage(IndiceCollage(resultat, s.calc_), s.calc_);
    s.Observe(r);
    // A paste that stopped says its hint; a whole one is confirmed.
    if (s.ecoute_ && resultat.issue == ResultatCollage::Issue::Complet && resultat.tapes > 0)
      r.annonces.push_back(parole::Colle(avant, s.calc_));
  }
  void operator()(const CopieEntree& c) const {
    const auto& entrees = s.historique_.Entrees();
    if (c.index < entrees.size()) s.Copie(entrees[c.index].Ligne(), r);
  }
  void operator()(const FermeHistorique&) const {
    s.historiqueVisible_ = false;
    r.historiqueVisible = false;
  }
  void operator()(const ChoixZoom& z) const {
    s.zoom_ = std::min(confort::ZoomPermis(z.zoom), s.ZoomMaximal());
    r.zoom = s.zoom_;
  }
  void operator()(const ChoixPremierPlan& p) const {
    s.premierPlan_ = p.oui;
    r.premierPlan = p.oui;
  }
  void operator()(const ChoixValeurExacte& v) const {
    s.valeurExacteVisible_ = v.oui;
    r.valeurExacteVisible = v.oui;
    s.RafraichitExacte(r);
  }
};

Session::Session(const MesureTexte& mesure, EcranSysteme ecran, bool ecoute)
    : calc_(mesure, ecran) {
  calc_.Form_Load();
  exact_.Suit(calc_);
  historique_.Observe(calc_);
  // What a reader was told is worked out when one listens (Ecoute), not before.
  ecoute_ = ecoute;
  if (ecoute_) entendu_ = parole::Observe(calc_);
  indice_ = suiviIndice_.Apres(calc_).value_or(Texte());
  ecritures_ = calc_.Clipboard.Ecritures;
}

Rendu Session::Traite(const ActionSession& action) {
  Rendu r;
  std::visit(Visite{*this, r}, action);
  return r;
}

double Session::ZoomMaximal() const {
  return confort::ZoomMaximal(calc_.Form1, calc_.Screen);
}

void Session::Evenement_(const Evenement& e, Rendu& r) {
  const bool aide = calc_.AideOuverte();
  tabrelle::Traite(calc_, e);
  // The help just opened has said its title.
  if (!aide && calc_.AideOuverte()) ligneAide_ = 0;
  const auto* clavier = std::get_if<RelacheClavier>(&e);
  Observe(r, clavier != nullptr);
  if (clavier == nullptr || !ecoute_) return;
  // After what the key itself brought: F2 reads the whole calculation, F3 says the exact
  // value, shown or not.
  if (parole::DemandeLectureCalcul(clavier->KeyCode, clavier->Shift))
    r.annonces.push_back(parole::Calcul(calc_));
  if (DemandeLectureExacte(clavier->KeyCode, clavier->Shift))
    r.annonces.push_back(ParoleExacte(exact_.Reponse(calc_)));
}

void Session::Raccourci_(confort::Action action, Rendu& r) {
  using confort::Action;
  switch (action) {
    case Action::Agrandir:
    case Action::Reduire:
    case Action::TailleNormale: {
      const double avant = zoom_;
      zoom_ = confort::ZoomSuivant(zoom_, action, ZoomMaximal());
      r.zoom = zoom_;
      const bool auBout = action == Action::Agrandir && zoom_ == ZoomMaximal();
      r.annonces.push_back(parole::Zoom(zoom_, auBout));
      // Asked for more than the screen holds: the hint says so, until the next event.
      if (auBout && zoom_ == avant) {
        indice_ = Texte(IndiceZoomMaximal);
        r.indice = indice_;
        suiviIndice_.Remplace();
      }
      break;
    }
    case Action::Coller:
      r.collage = true;
      break;
    case Action::CopieTableur:
      Copie(TexteTableur(calc_), r);
      r.annonces.push_back(parole::CopieTableur(*r.pressePapiers));
      break;
    case Action::Historique:
      historiqueVisible_ = !historiqueVisible_;
      r.historiqueVisible = historiqueVisible_;
      r.annonces.push_back(parole::Historique(historiqueVisible_));
      break;
    case Action::PremierPlan:
      premierPlan_ = !premierPlan_;
      r.premierPlan = premierPlan_;
      r.annonces.push_back(parole::PremierPlan(premierPlan_));
      break;
    case Action::ValeurExacte:
      valeurExacteVisible_ = !valeurExacteVisible_;
      r.valeurExacteVisible = valeurExacteVisible_;
      RafraichitExacte(r);
      r.annonces.push_back(ParoleBasculeExacte(valeurExacteVisible_, exact_.Reponse(calc_)));
      break;
  }
  // The confirmations are for a screen reader only.
  if (!ecoute_) r.annonces.clear();
}

ReponseExacte Session::Exacte() {
  return exact_.Reponse(calc_);
}

void Session::RafraichitExacte(Rendu& r) {
  if (!valeurExacteVisible_) return;
  PanneauExact p = DecritPanneau(exact_.Reponse(calc_));
  if (p == panneauExact_) return;
  panneauExact_ = std::move(p);
  r.valeurExacte = true;
}

void Session::Ecoute(bool oui) {
  if (oui && !ecoute_) entendu_ = parole::Observe(calc_);
  ecoute_ = oui;
}

void Session::Copie(Texte texte, Rendu& r) {
  pressePapiers_ = texte;
  r.pressePapiers = std::move(texte);
}

void Session::Observe(Rendu& r, bool echo) {
  r.calcul = true;
  exact_.Suit(calc_);
  RafraichitExacte(r);
  r.historique = historique_.Observe(calc_);
  if (ecoute_) {
    parole::Releve apres = parole::Observe(calc_);
    r.annonces = parole::Annonces(entendu_, apres, calc_, echo);
    entendu_ = std::move(apres);
  }
  if (std::optional<Texte> indice = suiviIndice_.Apres(calc_)) {
    indice_ = *indice;
    if (!indice->empty() && ecoute_ && parole::DitIndice(calc_, *indice))
      r.annonces.push_back(*indice);
    r.indice = std::move(indice);
  }
  // Every copy of the calculator goes out, even one that repeats the text already there.
  if (calc_.Clipboard.Ecritures != ecritures_) {
    ecritures_ = calc_.Clipboard.Ecritures;
    Copie(calc_.Clipboard.Contenu.value_or(Texte()), r);
  }
}

}  // namespace tabrelle
