/*
 * Decodes bytes into user actions, describes and runs them, and measures text without a font.
 * Suivante reads the kind byte and leaves the operands to Simple; both take bytes through Octet,
 * whose position only moves forward, so the same bytes give the same actions. Applique ignores the
 * repeat count, which its caller must loop over.
 */
#include "tests/reliability/actions.h"

#include <array>
#include <climits>
#include <cmath>

namespace tabrelle::fiabilite {

namespace {

// Simple picks one with the byte minus 252, so there must be exactly four.
constexpr std::array<int, 4> IndicesHorsClavier{-1, NombreTouches, 255, INT_MIN};
// Codes past the byte range: Qt's own key codes may reach the handler unmapped.
constexpr std::array<int, 8> CodesLarges{256, 1000, 4096, 32767, 65535, 65536, -1, INT_MAX};

}  // namespace

// The visitor needs an overload for each kind of event, or std::visit does not compile. The tests
// compare these texts exactly.
std::string Decrit(const Action& action) {
  struct Texte {
    std::string operator()(const ClicTouche& e) const { return "key " + std::to_string(e.Index); }
    std::string operator()(const RelacheClavier& e) const {
      return "keyup " + std::to_string(e.KeyCode) + " " + std::to_string(e.Shift);
    }
    std::string operator()(const ClicLabel1& e) const { return "label " + std::to_string(e.Index); }
    std::string operator()(const ClicPicture1& e) const {
      return "picture " + std::to_string(e.Index);
    }
    std::string operator()(const ClicAide&) const { return "aide"; }
  };
  std::string s = std::visit(Texte{}, action.evenement);
  if (action.repetitions > 1) s += " (x" + std::to_string(action.repetitions) + ")";
  return s;
}

void Applique(Calculatrice& calc, const Action& action) {
  Traite(calc, action.evenement);
}

std::optional<std::uint8_t> LecteurActions::Octet() {
  if (position_ >= octets_.size()) return std::nullopt;
  return octets_[position_++];
}

std::optional<Action> LecteurActions::Simple(std::uint8_t genre) {
  Action action;
  const int g = genre & 0x0F;
  if (g <= 8) {
    const auto k = Octet();
    if (!k) return std::nullopt;
    // 252 is 7 × 36, so each key is given by seven byte values; 64 gives key 28.
    action.evenement = ClicTouche{*k < 252 ? *k % NombreTouches : IndicesHorsClavier[*k - 252]};
  } else if (g <= 11) {
    // Declarators are evaluated from left to right, so the code is read before the modifiers.
    const auto code = Octet(), modificateurs = Octet();
    if (!code || !modificateurs) return std::nullopt;
    // Code byte 4 with modifiers 0x81 gives code 65535 and Shift 1.
    action.evenement =
        RelacheClavier{(*modificateurs & 0x80) ? CodesLarges[*code % CodesLarges.size()] : *code,
                       *modificateurs & 7};
  } else if (g == 12 || g == 13) {
    const auto n = Octet();
    if (!n) return std::nullopt;
    if (g == 12)
      action.evenement = ClicLabel1{*n % 3};
    else
      action.evenement = ClicPicture1{*n % 2};
  } else {
    action.evenement = ClicAide{};
  }
  return action;
}

std::optional<Action> LecteurActions::Suivante() {
  const auto genre = Octet();
  if (!genre) return std::nullopt;
  if ((*genre & 0x0F) != 15) return Simple(*genre);
  const auto n = Octet();
  if (!n) return std::nullopt;
  // A repeat of a repeat is read as a help click repeated: no nesting.
  const auto suivant = Octet();
  if (!suivant) return std::nullopt;
  auto action = Simple(*suivant);
  // Gives 2 to 17 times: a byte of 3 means 5.
  if (action) action->repetitions = *n % 16 + 2;
  return action;
}

double MesureFixe::Largeur(const Police& police, const Texte& texte) const {
  // About an Arial digit: 90 twips at 9 points.
  return std::round(police.Taille * 10) * static_cast<double>(texte.size());
}

}  // namespace tabrelle::fiabilite
