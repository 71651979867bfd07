// A long run of random clicks and key releases on one calculator, the invariants checked after
// each, and the resident memory watched for growth.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"

#ifdef __SANITIZE_ADDRESS__
// A small quarantine, so that the resident memory measures the calculator, not AddressSanitizer.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=8";
}
#endif

// The sanitizer build runs some thirty times slower: it takes fewer actions, and its
// allocator keeps more memory of its own (see CMakeLists.txt).
#ifndef TABRELLE_SOAK_ACTIONS
#define TABRELLE_SOAK_ACTIONS 1000000
#endif
#ifndef TABRELLE_SOAK_CROISSANCE_MIO
#define TABRELLE_SOAK_CROISSANCE_MIO 8
#endif

namespace tabrelle::fiabilite {
namespace {

constexpr long NombreActions = TABRELLE_SOAK_ACTIONS;
constexpr long Fenetre = NombreActions / 10;  // first and last tenth compared
constexpr long LimiteMio = 200;
constexpr long CroissanceMaxMio = TABRELLE_SOAK_CROISSANCE_MIO;

// A field of /proc/self/status in MiB ("VmHWM": the peak resident memory), -1 if unreadable.
long StatutMio(const std::string& champ) {
  std::ifstream f("/proc/self/status");
  for (std::string ligne; std::getline(f, ligne);)
    if (ligne.rfind(champ + ":", 0) == 0) return std::stol(ligne.substr(champ.size() + 1)) / 1024;
  return -1;
}

TEST(SoakTest, RandomActionsKeepTheInvariantsAndTheMemoryBounded) {
  MesureFixe mesure;
  Calculatrice calc(mesure, EcranSysteme{15360, 11520});
  calc.Form_Load();
  Verificateur verificateur;
  std::mt19937 alea(20261231);
  std::deque<std::string> dernieres;  // the trail printed with a breach
  std::array<std::uint8_t, 4096> octets{};
  long n = 0, picDebut = -1, longueurMax = 0;

  while (n < NombreActions) {
    for (auto& o : octets)
      o = static_cast<std::uint8_t>(alea());
    LecteurActions lecteur(octets);
    while (const auto action = lecteur.Suivante()) {
      for (int r = 0; r < action->repetitions && n < NombreActions; ++r, ++n) {
        dernieres.push_back(Decrit(*action));
        if (dernieres.size() > 40) dernieres.pop_front();
        verificateur.Avant(calc, *action);
        Applique(calc, *action);
        const Ecarts ecarts = verificateur.Apres(calc);
        if (!ecarts.empty()) {
          std::string trace;
          for (const auto& d : dernieres)
            trace += "  " + d + "\n";
          for (const auto& e : ecarts)
            trace += "  - " + e + "\n";
          FAIL() << "after action " << n + 1 << ", sequence \"" << VersUtf8(calc.Sequence)
                 << "\", the last actions:\n"
                 << trace;
        }
        longueurMax = std::max<long>(longueurMax, static_cast<long>(calc.Sequence.size()));
        if (n + 1 == Fenetre) picDebut = StatutMio("VmHWM");
      }
    }
  }

  const long pic = StatutMio("VmHWM");
  std::cout << NombreActions << " actions, longest sequence " << longueurMax
            << " tokens, peak resident memory " << pic << " MiB (" << picDebut << " MiB after "
            << Fenetre << ")\n";
  ASSERT_GE(pic, 0) << "no VmHWM in /proc/self/status";
  EXPECT_LT(pic, LimiteMio);
  EXPECT_LE(pic - picDebut, CroissanceMaxMio)
      << "the resident memory grew during the last " << NombreActions - Fenetre << " actions";
}

}  // namespace
}  // namespace tabrelle::fiabilite
