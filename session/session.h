// One pupil's session around the calculator, the same for every front end (the window, the page
// and the runner): it owns the calculator, the history, the hint's rule, what the screen reader
// has heard, the keys held down and the classroom shortcuts, takes every action of the front end
// and says what to draw. The rules and the words are ui/'s; this layer only runs them, in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/calculatrice.h"
#include "eval/suivi_exact.h"
#include "session/touches_tenues.h"
#include "ui/confort.h"
#include "ui/evenement.h"
#include "ui/historique.h"
#include "ui/indices.h"
#include "ui/panneau_exact.h"
#include "ui/parole.h"

namespace tabrelle {

// A key of the keyboard pressed or let go. `cle` names the physical key (a scan code,
// KeyboardEvent.code), which pairs a release with its press; `code` is what the key types as the
// modifiers stand, none when the front end cannot translate it; `repetition` marks the repeats
// of a key held down, which do nothing.
struct AppuiTouche {
  std::string cle;
  std::optional<CodeTouche> code;
  bool repetition = false;
  bool operator==(const AppuiTouche&) const = default;
};
struct LacherTouche {
  std::string cle;
  std::optional<CodeTouche> code;
  bool repetition = false;
  bool operator==(const LacherTouche&) const = default;
};

// One of the window's own shortcuts, however the front end was asked for it.
struct Raccourci {
  confort::Action action;
  bool operator==(const Raccourci&) const = default;
};

// Text typed as keys, as Ctrl+V types the clipboard.
struct CollageTexte {
  Texte texte;
  bool operator==(const CollageTexte&) const = default;
};

// An entry of the history chosen (clicked, or copied with Ctrl+C): 0 is the newest.
struct CopieEntree {
  std::size_t index = 0;
  bool operator==(const CopieEntree&) const = default;
};

// The history's own window closed by the desktop.
struct FermeHistorique {
  bool operator==(const FermeHistorique&) const = default;
};

// The zoom and always on top as the user's settings or the command line give them.
struct ChoixZoom {
  double zoom = 1;
  bool operator==(const ChoixZoom&) const = default;
};
struct ChoixPremierPlan {
  bool oui = false;
  bool operator==(const ChoixPremierPlan&) const = default;
};

// The exact value's panel shown or not, as the user's settings give it.
struct ChoixValeurExacte {
  bool oui = false;
  bool operator==(const ChoixValeurExacte&) const = default;
};

using ActionSession =
    std::variant<Evenement, AppuiTouche, LacherTouche, Raccourci, CollageTexte, CopieEntree,
                 FermeHistorique, ChoixZoom, ChoixPremierPlan, ChoixValeurExacte>;

// What a front end does after an action; each field left empty means "as it was".
struct Rendu {
  // The calculator handled an event: its controls may have changed, to be drawn again.
  bool calcul = false;
  // What the screen reader says, in this order, as one utterance.
  std::vector<Texte> annonces;
  // The hint beside the calculator: shown with this text (and spoken, in `annonces`), or hidden
  // when the text is empty.
  std::optional<Texte> indice;
  // The text to put on the clipboard; an empty one empties it.
  std::optional<Texte> pressePapiers;
  // Ctrl+V: the front end reads its clipboard and hands the text back as a CollageTexte.
  bool collage = false;
  // The history has a new entry.
  bool historique = false;
  std::optional<bool> historiqueVisible;
  // The zoom set, even to the step already in force (for the front end to remember it).
  std::optional<double> zoom;
  std::optional<bool> premierPlan;
  // The exact value's panel shown or hidden (for the front end to remember it), and its
  // content changed while it is shown.
  std::optional<bool> valeurExacteVisible;
  bool valeurExacte = false;
};

class Session {
 public:
  // `mesure` must outlive the session. The calculator loads as the window does. `ecoute`: a
  // screen reader listens from the start (see Ecoute).
  Session(const MesureTexte& mesure, EcranSysteme ecran, bool ecoute = true);

  Rendu Traite(const ActionSession& action);

  const Calculatrice& Calcul() const { return calc_; }
  const tabrelle::Historique& Calculs() const { return historique_; }
  bool HistoriqueVisible() const { return historiqueVisible_; }
  // The hint that stands, empty when none does.
  const Texte& Indice() const { return indice_; }
  // The last text the session put on the clipboard, none before the first copy.
  const std::optional<Texte>& PressePapiers() const { return pressePapiers_; }
  double Zoom() const { return zoom_; }
  // The largest zoom step at which the window fits the screen.
  double ZoomMaximal() const;
  bool PremierPlan() const { return premierPlan_; }
  bool ValeurExacteVisible() const { return valeurExacteVisible_; }
  // The exact value's panel, kept up to date while it is shown.
  const PanneauExact& PanneauValeurExacte() const { return panneauExact_; }
  // The exact counterpart of what the result panel shows now, shown or not.
  ReponseExacte Exacte();
  // Whether a screen reader listens; it does unless the front end says otherwise. While none
  // does, what it would hear is not worked out: once one listens, it hears what changes from
  // then on.
  void Ecoute(bool oui);

 private:
  struct Visite;

  void Evenement_(const Evenement& e, Rendu& r);
  void Raccourci_(confort::Action action, Rendu& r);
  void Copie(Texte texte, Rendu& r);
  // After every event that reached the calculator: the history, what is said, the hint and the
  // calculator's own copy, in that order.
  // `echo`: the event was a key typed on the keyboard, which the screen reader echoes.
  void Observe(Rendu& r, bool echo = false);
  // The exact value's panel worked out again while it is shown; `r` says when it changed.
  void RafraichitExacte(Rendu& r);

  Calculatrice calc_;
  tabrelle::Historique historique_;
  SuiviIndice suiviIndice_;
  parole::Releve entendu_;  // what the screen reader was last told of
  TouchesTenues touches_;
  Texte indice_;
  unsigned ecritures_ = 0;  // the calculator's copies already sent to the clipboard
  std::optional<Texte> pressePapiers_;
  bool historiqueVisible_ = false;
  double zoom_ = 1;
  bool premierPlan_ = false;
  bool ecoute_ = true;
  std::size_t ligneAide_ = 0;  // the help's line said last, while it is open
  // The exact companion follows every key; its panel's work is done only while it is shown.
  SuiviExact exact_;
  bool valeurExacteVisible_ = false;
  PanneauExact panneauExact_;
};

}  // namespace tabrelle
