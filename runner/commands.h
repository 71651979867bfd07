// The runner's command language: one command a line, replayed on a calculator.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runner/flux.h"
#include "session/session.h"

namespace tabrelle {

// A line: an action for the session, a line of JSON to print, or nothing (a blank line or a
// comment).
struct Commande {
  enum class Sortie {
    Rien,
    Dump,     // the calculator's state
    Session,  // what the session shows around it
    Exacte,   // the exact value
  };
  std::optional<ActionSession> action;
  Sortie sortie = Sortie::Rien;
  bool operator==(const Commande&) const = default;
};

// The session a script drives, on the runner's screen, and what its last action said.
struct SeanceScript {
  explicit SeanceScript(const MesureTexte& mesure, EcranSysteme ecran = {15360, 11520})
      : session(mesure, ecran) {}
  Session session;
  std::vector<Texte> annonces;
};

// Parses one input line. Returns false with `raison` set for a line that is not a command.
bool AnalyseLigne(std::string_view ligne, Commande& commande, std::string& raison);

// Runs one command; a command that prints sets `sortie` to its JSON line, newline included.
void ExecuteCommande(SeanceScript& seance, const Commande& commande, std::string& sortie);
// The same, the line written to `sortie`.
void ExecuteCommande(SeanceScript& seance, const Commande& commande, std::ostream& sortie);

// The bad line as an error quotes it: blanks at both ends dropped, at most 80 characters,
// "..." after a longer one, and every byte that is not part of a printable UTF-8 character
// written as \xHH, so that the error stays one short line of valid UTF-8.
std::string CiteLigne(std::string_view ligne);

// Replays a whole script. Returns the exit status: 0 at the end of the input; 2 at the first
// bad line, when the input cannot be read or a dump cannot be written, with one error line
// written to `erreurs`.
int ExecuteScript(SeanceScript& seance, Source& entree, Destination& sortie, Destination& erreurs);
// The same over C++ streams.
int ExecuteScript(SeanceScript& seance, std::istream& entree, std::ostream& sortie,
                  std::ostream& erreurs);

}  // namespace tabrelle
