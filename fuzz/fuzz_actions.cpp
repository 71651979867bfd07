// libFuzzer target: the input bytes are a series of clicks and key releases (the encoding is
// in tests/reliability/actions.h), replayed on a calculator that has just loaded. After every
// action the cheap invariants are checked (the state alone, and what the action may change);
// the costly ones, that evaluating again changes nothing and those that read every token,
// every few actions and at the end.
// A breach prints the actions so far and aborts. At the end the runner's dump of the state
// must be valid UTF-8.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "runner/dump.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"

namespace {

using namespace tabrelle;
using namespace tabrelle::fiabilite;

// The re-evaluation copies and evaluates the whole calculator: checked at every action it
// made long inputs quadratic twice over.
constexpr long ReevaluationToutesLes = 32;

// The actions are described only when one breaks an invariant, from the input again.
[[noreturn]] void Signale(std::span<const std::uint8_t> octets, long faites,
                          const Calculatrice& calc, const Ecarts& ecarts) {
  std::fprintf(stderr, "Invariant broken after %ld actions:\n", faites);
  LecteurActions lecteur(octets);
  long n = 0;
  while (const auto action = lecteur.Suivante()) {
    if (n >= faites) break;
    Action une = *action;
    une.repetitions = 1;
    const std::string d = Decrit(une);
    for (int r = 0; r < action->repetitions && n < faites; ++r, ++n)
      std::fprintf(stderr, "  %s\n", d.c_str());
  }
  std::fprintf(stderr, "Sequence \"%s\"\n", VersUtf8(calc.Sequence).c_str());
  for (const auto& e : ecarts)
    std::fprintf(stderr, "  - %s\n", e.c_str());
  std::abort();
}

// Near the 32 767-token limit every key costs an evaluation of the whole sequence: typing
// its way there would take minutes. An input that begins with these two bytes and k starts
// from 1+1+...+1 of 32 767 - k tokens instead, as if typed, and its other bytes are the
// actions. Two bytes, so that a random input rarely pays for such a start.
constexpr std::uint8_t DepartLong = 0xFE;

void RemplitPresque(Calculatrice& calc, std::size_t manque) {
  const std::size_t longueur = LongueurMaxSequence - manque;
  Texte s;
  s.reserve(longueur);
  while (s.size() + 2 <= longueur)
    s += u"1+";
  s += s.size() < longueur ? u"1" : u"";
  calc.Sequence = std::move(s);
  calc.ExécuteEtAffiche();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const MesureFixe mesure;
  Calculatrice calc(mesure, EcranSysteme{15360, 11520});
  calc.Form_Load();
  if (size >= 3 && data[0] == DepartLong && data[1] == DepartLong) {
    RemplitPresque(calc, data[2]);
    data += 3;
    size -= 3;
  }
  const std::span<const std::uint8_t> octets(data, size);
  long faites = 0;
  if (auto e = VerifieEtat(calc); !e.empty()) Signale(octets, faites, calc, e);

  // With TABRELLE_FUZZ_LONGUEUR set, the longest sequence of each input goes to standard
  // error: scripts/fuzz.sh reports the longest that a corpus reaches.
  static const bool longueur = std::getenv("TABRELLE_FUZZ_LONGUEUR") != nullptr;
  std::size_t plusLongue = 0;
  LecteurActions lecteur(octets);
  Verificateur verificateur;
  while (const auto action = lecteur.Suivante()) {
    for (int i = 0; i < action->repetitions; ++i) {
      verificateur.Avant(calc, *action);
      Applique(calc, *action);
      ++faites;
      plusLongue = std::max(plusLongue, calc.Sequence.size());
      if (auto e = verificateur.Apres(calc, faites % ReevaluationToutesLes == 0); !e.empty())
        Signale(octets, faites, calc, e);
    }
  }
  if (auto e = VerifieEtat(calc); !e.empty()) Signale(octets, faites, calc, e);
  if (auto e = verificateur.Reevaluation(calc); !e.empty()) Signale(octets, faites, calc, e);
  Texte texte;
  if (!DepuisUtf8(EtatJson(calc), texte)) Signale(octets, faites, calc, {"the dump is not UTF-8"});
  if (longueur) std::fprintf(stderr, "longest sequence: %zu\n", plusLongue);
  return 0;
}
