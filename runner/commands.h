// The runner's command language: one command a line, replayed on a calculator.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/calculatrice.h"
#include "runner/flux.h"

namespace tabrelle {

struct Commande {
  enum class Type { Rien, Key, KeyUp, Label, Picture, Aide, Dump } type = Type::Rien;
  int a = 0;  // key index, key code or control index
  int b = 0;  // modifier bits for keyup
};

// Parses one input line. Returns false with `raison` set for a line that is not a command.
bool AnalyseLigne(std::string_view ligne, Commande& commande, std::string& raison);

// Runs one command; a dump sets `dump` to its JSON line, newline included.
void ExecuteCommande(Calculatrice& calc, const Commande& commande, std::string& dump);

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
