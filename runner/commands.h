// The runner's command language: one command a line, replayed on a calculator.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include <optional>

#include "core/calculatrice.h"
#include "ui/evenement.h"

namespace tabrelle {

// A line: an event for the window, a dump, or nothing (a blank line or a comment).
struct Commande {
  std::optional<Evenement> evenement;
  bool dump = false;
  bool operator==(const Commande&) const = default;
};

// Parses one input line. Returns false with `raison` set for a line that is not a command.
bool AnalyseLigne(std::string_view ligne, Commande& commande, std::string& raison);

// Runs one command; `dump` receives the JSON line of a dump.
void ExecuteCommande(Calculatrice& calc, const Commande& commande, std::ostream& dump);

// Replays a whole script. Returns the exit status: 0 at the end of the input, 2 at the first
// bad line (its error written to `erreurs`).
int ExecuteScript(Calculatrice& calc, std::istream& entree, std::ostream& sortie,
                  std::ostream& erreurs);

}  // namespace tabrelle
