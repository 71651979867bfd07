// What a user does to the window, as a short list of actions read from bytes: the fuzzer reads
// them from its input, the soak test from a random generator. Both hand them to Traite, as the
// window does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/calculatrice.h"
#include "ui/evenement.h"

namespace tabrelle::fiabilite {

struct Action {
  Evenement evenement;
  int repetitions = 1;  // the same event, this many times in a row
};

std::string Decrit(const Action& action);

// Runs the action once, as the window would.
void Applique(Calculatrice& calc, const Action& action);

// Bytes to actions. The first byte of an action picks its kind (low four bits):
//   0..8   a click on Touche(k): the next byte k, taken modulo 36 below 252; 252..255 give
//          the out-of-range indices -1, 36, 255 and INT_MIN, which the handler ignores
//   9..11  a key release: the next byte is the code, the one after the modifiers (bits 0..2);
//          bit 7 of the modifiers byte swaps the code for one of a few wider ones
//   12     a click on Label1(next byte % 3)
//   13     a click on Picture1(next byte % 2)
//   14     a click on the help panel
//   15     the action that follows, repeated (next byte % 16) + 2 times
// An action cut short by the end of the bytes is dropped.
class LecteurActions {
 public:
  explicit LecteurActions(std::span<const std::uint8_t> octets) : octets_(octets) {}
  std::optional<Action> Suivante();

 private:
  std::optional<std::uint8_t> Octet();
  std::optional<Action> Simple(std::uint8_t genre);

  std::span<const std::uint8_t> octets_;
  std::size_t position_ = 0;
};

// A text measurer of fixed widths, proportional to the font size, so that the sequence panel
// scrolls as in the window without any font.
class MesureFixe : public MesureTexte {
 public:
  double Largeur(const Police& police, const Texte& texte) const override;
};

}  // namespace tabrelle::fiabilite
