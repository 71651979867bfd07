// What the page draws, as JSON: the layout once, then the model of the controls after every
// event. Places are in twips of the window's inner area.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <tuple>
#include <vector>

#include "core/calculatrice.h"
#include "session/session.h"
#include "ui/historique.h"

namespace tabrelle::web {

std::string DispositionJson();
// The calculator's controls, then what the session shows around them after the action that
// returned `rendu`: what to say, the hint, the clipboard's new text, the history while shown.
std::string ModeleJson(const Session& session, const Rendu& rendu = {});

// The same model after each event of a session, written whole the first time, then without the
// members that are the same as in the last one written (the labels, the keys, the panels'
// drawings, the frame, the tooltips, the history's lines): the page keeps those it had.
class ModeleSuivi {
 public:
  std::string Ecrit(const Session& session, const Rendu& rendu = {});
  // The whole model as it stands, in the same terms (the fonts' places), without an event's
  // announcements; the answers that follow leave out what they would have left out.
  std::string Entier(const Session& session) const;

 private:
  std::size_t IndicePolice(const Police& p);

  struct PanneauEnvoye {
    bool visible = true;
    std::vector<Impression> dessin;
  };
  // What the last model written held.
  struct Envoye {
    std::array<Etiquette, 9> etiquettes;
    decltype(EtatControles::Touche) touches;
    std::array<PanneauEnvoye, std::tuple_size_v<decltype(EtatControles::Picture1)>> panneaux;
    bool cadre = true;
    bool modeScientifique = false;
    std::deque<EntreeHistorique> historique;
    std::size_t polices = 0;
  };
  // Every font a drawing was written with, in the order they came: their places stay.
  std::vector<Police> polices_;
  Envoye envoye_;
  bool ecrit_ = false;  // whether a model was written
};

}  // namespace tabrelle::web
