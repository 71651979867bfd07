// What the page draws, as JSON: the layout once, then the model of the controls after every
// event. Places are in twips of the window's inner area.
#pragma once

#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "ui/historique.h"

namespace tabrelle::web {

// What the page shows beside the calculator: the history, a paste's hint, the spreadsheet copy.
struct Extras {
  const Historique* historique = nullptr;  // while the history is shown; null when hidden
  Texte indice;                            // the hint that stands beside the calculator
  bool indiceNouveau = false;              // shown (and spoken) anew by this event
  Texte copieTableur;
  unsigned copiesTableur = 0;
  std::vector<Texte> annonces;  // what a screen reader says after this event
};

std::string DispositionJson();
std::string ModeleJson(const Calculatrice& calc, const Extras& extras = {});

}  // namespace tabrelle::web
