// libFuzzer target: the input bytes are a series of clicks and key releases (the encoding is
// in tests/reliability/actions.h), replayed on a calculator that has just loaded. After every
// action the invariants are checked; a breach prints the actions so far and aborts. At the
// end the runner's dump of the state must be valid UTF-8.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "runner/dump.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"

namespace {

using namespace tabrelle;
using namespace tabrelle::fiabilite;

[[noreturn]] void Signale(const std::vector<std::string>& actions, const Calculatrice& calc,
                          const Ecarts& ecarts) {
  std::fprintf(stderr, "Invariant broken after %zu actions:\n", actions.size());
  for (const auto& a : actions)
    std::fprintf(stderr, "  %s\n", a.c_str());
  std::fprintf(stderr, "Sequence \"%s\"\n", VersUtf8(calc.Sequence).c_str());
  for (const auto& e : ecarts)
    std::fprintf(stderr, "  - %s\n", e.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const MesureFixe mesure;
  Calculatrice calc(mesure, EcranSysteme{15360, 11520});
  calc.Form_Load();
  std::vector<std::string> actions;
  if (auto e = VerifieEtat(calc); !e.empty()) Signale(actions, calc, e);

  LecteurActions lecteur({data, size});
  Verificateur verificateur;
  while (const auto action = lecteur.Suivante()) {
    for (int i = 0; i < action->repetitions; ++i) {
      actions.push_back(Decrit(*action));
      verificateur.Avant(calc, *action);
      Applique(calc, *action);
      if (auto e = verificateur.Apres(calc); !e.empty()) Signale(actions, calc, e);
    }
  }
  Texte texte;
  if (!DepuisUtf8(EtatJson(calc), texte)) Signale(actions, calc, {"the dump is not UTF-8"});
  return 0;
}
