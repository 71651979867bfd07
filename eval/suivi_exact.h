// The exact companion of one calculator: it follows the calculations as they go, keeps the
// exact memory and answer beside the calculator's doubles, and gives the exact counterpart of
// the value the result panel shows.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/calculatrice.h"
#include "eval/evaluation_exacte.h"
#include "eval/reponse_exacte.h"

namespace tabrelle {

class SuiviExact {
 public:
  SuiviExact();

  // After every event that reached the calculator (a key, a key release, a click): learns
  // where a new calculation started and the constant it formed. Cheap unless a calculation
  // has just ended, which it then evaluates once to know its memory and answer.
  void Suit(const Calculatrice& c);

  // The exact counterpart of what the result panel shows now; nothing under an error message.
  // Suit must have seen the last event.
  ReponseExacte Reponse(const Calculatrice& c);

  // The memory and the answer the present calculation started from.
  const DepartExact& Depart() const { return *depart_; }

 private:
  const EvaluationExacte& Evalue(VueTexte sequence);
  void NouveauDepart(DepartExact depart);

  std::shared_ptr<const DepartExact> depart_;
  // The last event seen.
  Texte sequence_;
  std::uint64_t departsNotes_ = 0;
  bool modeConstant_ = false;
  bool vu_ = false;

  // The states after the last positions of the sequence evaluated last, from the present
  // start: a sequence grown or cut back by a few tokens costs as many steps.
  Texte evaluee_;
  std::vector<std::pair<std::size_t, EvaluationExacte>> etats_;
};

}  // namespace tabrelle
