// The finished calculations of the session, newest first, as the history window lists them.
#pragma once

#include <cstddef>
#include <deque>

#include "core/calculatrice.h"

namespace tabrelle {

struct EntreeHistorique {
  Texte Calcul;    // "2+3×(4–1)", "2×10⁵"
  Texte Resultat;  // "= 11", "≈ 0,333 333 3" or ": Division ??"
  Texte Refus;     // "« – » refusé" when a key was refused in the calculation
  // What follows the result on the line: "  (« – » refusé)", or nothing.
  Texte Marque() const { return Refus.empty() ? Texte() : u"  (" + Refus + u")"; }
  Texte Ligne() const { return Calcul + u' ' + Resultat + Marque(); }
  bool operator==(const EntreeHistorique&) const = default;
};

// The calculation as the pupil reads it: the sequence without its final "=", ÷ for "/", the
// functions by their key names, the powers of ten raised.
Texte CalculLisible(const Texte& sequence);
// The entry for the calculation the calculator has just finished.
EntreeHistorique EntreeDe(const Calculatrice& c);

class Historique {
 public:
  static constexpr std::size_t Taille = 50;
  // Called after every event: notes the calculation when the event has finished one. Returns
  // whether it did.
  bool Observe(const Calculatrice& c);
  const std::deque<EntreeHistorique>& Entrees() const { return entrees_; }

 private:
  std::deque<EntreeHistorique> entrees_;
  Texte vue_;  // the finished sequence last observed, empty since an unfinished one
};

}  // namespace tabrelle
