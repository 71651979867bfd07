// The runner's command language: one command a line, replayed on a calculator.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/calculatrice.h"
#include "runner/flux.h"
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

// Runs one command; a dump sets `dump` to its JSON line, newline included.
void ExecuteCommande(Calculatrice& calc, const Commande& commande, std::string& dump);
// The same, a dump written to `dump`.
void ExecuteCommande(Calculatrice& calc, const Commande& commande, std::ostream& dump);

// The bad line as an error quotes it: blanks at both ends dropped, at most 80 characters,
// "..." after a longer one, and every byte that is not part of a printable UTF-8 character
// written as \xHH, so that the error stays one short line of valid UTF-8.
std::string CiteLigne(std::string_view ligne);

// Replays a whole script. Returns the exit status: 0 at the end of the input; 2 at the first
// bad line, when the input cannot be read or a dump cannot be written, with one error line
// written to `erreurs`.
int ExecuteScript(Calculatrice& calc, Source& entree, Destination& sortie, Destination& erreurs);
// The same over C++ streams.
int ExecuteScript(Calculatrice& calc, std::istream& entree, std::ostream& sortie,
                  std::ostream& erreurs);

}  // namespace tabrelle
