// What must hold after every action on the calculator, whatever the user did. Shared by the
// fuzzer and the soak test; each check returns its breaches as readable lines, none when all
// holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "tests/reliability/actions.h"

namespace tabrelle::fiabilite {

using Ecarts = std::vector<std::string>;

// The state on its own: the level, the scroll start, the sequence's alphabet and length,
// the constant prefix, the error messages, and the controls that follow the state (the labels
// and keys of the writing, the scroll keys, the memory indicator).
// `toutLeTexte` false leaves out the checks that read every token of the sequence.
Ecarts VerifieEtat(const Calculatrice& c, bool toutLeTexte = true);

// The differences between two calculators, field by field (doubles bit for bit, any NaN
// equal to any NaN). The per-level scratch of the evaluation is not compared.
Ecarts Differences(const Calculatrice& a, const Calculatrice& b);

// Evaluating the sequence once more leaves everything as it is, apart from what the drawing
// does on its own at every redraw (the scroll start may step back): the memory and the answer
// are not applied twice. A switch of writing does not recompute the approximation sign, so
// it is compared only when the last evaluation ran in the writing now in force.
Ecarts VerifieReevaluation(const Calculatrice& c, bool avecSigneApproximation = true);

// The checks that compare with the state before the action: AC keeps the memory and the
// answer, the error lock keeps the sequence, a refused key writes nothing; an index outside
// the keypad, a key release that only closes the help, a click on a picture, on the help or
// on a label other than the mode label change nothing else.
class Verificateur {
 public:
  void Avant(const Calculatrice& c, const Action& action);
  // Every check, the state alone included; the re-evaluation, which costs a copy and an
  // evaluation of the whole calculator, and the checks of every token only when
  // `reevaluation` is true (the fuzzer does them every few actions and at the end).
  Ecarts Apres(const Calculatrice& c, bool reevaluation = true);
  // The re-evaluation alone, after the last action.
  Ecarts Reevaluation(const Calculatrice& c) const { return VerifieReevaluation(c, !signePerime_); }

 private:
  struct Memoire {
    double Valeur = 0, Reponse = 0;
    Texte Decimale, Mantisse, Exposant;
  };

  Action action_;
  Memoire memoire_;
  Texte sequence_;
  bool erreur_ = false, constant_ = false, aide_ = false, refus_ = false;
  std::optional<Calculatrice> copie_;  // for the actions that must change nothing
  int touche_ = -1;                    // the key index the action reaches, -1 for none
  bool ecriture_ = false;              // the action reaches the switch of writing
  bool reponse_ = false;               // the action is the answer shortcut
  bool signePerime_ = false;           // the writing changed since the last evaluation
};

}  // namespace tabrelle::fiabilite
