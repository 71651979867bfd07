// One key through the whole path: the key step, the evaluation of the whole sequence, the
// display texts, the drawing of the sequence with the window's font metrics and the result
// panel.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/bench_context.h"
#include "bench/key_mix.h"
#include "platform/conversions.h"
#include "ui/evenement.h"

namespace tabrelle::banc {
namespace {

struct Prepare {
  Calculatrice calc;
  int touche;
  std::size_t refusees;  // keys of the block refused on the way: 0 for a well-formed mix
};

// Typing 10 000 tokens key by key takes a while: each length is typed once per run.
const Prepare* Preparer(std::size_t longueur, std::string& erreur) {
  static std::map<std::size_t, Prepare> caches;
  if (auto it = caches.find(longueur); it != caches.end()) return &it->second;
  Calculatrice calc = CalculatriceDemarree();
  const auto touches = TapeJusqua(calc, longueur);
  if (!touches) {
    erreur = "the keys did not reach " + std::to_string(longueur) + " tokens";
    return nullptr;
  }
  const auto touche = ToucheReversible(calc);
  if (!touche) {
    erreur = "no key is accepted and removed again after " + VersUtf8(calc.Sequence);
    return nullptr;
  }
  return &caches.emplace(longueur, Prepare{calc, *touche, *touches - longueur}).first->second;
}

// One more key and its removal, so that the length stays; the figure is per key.
void BM_UneTouche(benchmark::State& state) {
  const auto longueur = static_cast<std::size_t>(state.range(0));
  std::string erreur;
  const Prepare* p = Preparer(longueur, erreur);
  if (!p) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  Calculatrice calc = p->calc;
  for (auto _ : state) {
    Traite(calc, ClicTouche{p->touche});
    Traite(calc, ClicTouche{touche::Correction});
    benchmark::DoNotOptimize(calc.Valeur);
  }
  if (calc.Sequence != p->calc.Sequence) state.SkipWithError("the key and ← changed the sequence");
  state.counters["par_touche"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["jetons"] = static_cast<double>(calc.Sequence.size());
  state.counters["refusees"] = static_cast<double>(p->refusees);
  state.SetLabel("key " + VersUtf8(calc.Touche[static_cast<std::size_t>(p->touche)].Caption) +
                 " after " + VersUtf8(p->calc.Sequence.substr(p->calc.Sequence.size() - 3)));
}
// Medians of five runs: the load of the machine drifts.
BENCHMARK(BM_UneTouche)
    ->Arg(10)
    ->Arg(40)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// A 1 000-digit number typed digit by digit from a cleared calculator: 0, the comma and 999
// decimals (a whole number of more than 100 digits is past the scientific writing, which
// locks the keypad). The figure is per key.
void BM_NombreDeMilleChiffres(benchmark::State& state) {
  constexpr int decimales = 999;
  constexpr int touches = decimales + 2;
  Calculatrice calc = CalculatriceDemarree();
  for (auto _ : state) {
    Traite(calc, ClicTouche{touche::Effacement});
    Traite(calc, ClicTouche{touche::Zero});
    Traite(calc, ClicTouche{touche::Virgule});
    for (int i = 0; i < decimales; ++i)
      Traite(calc, ClicTouche{touche::Chiffre(1 + i % 9)});
    benchmark::DoNotOptimize(calc.Valeur);
  }
  if (calc.Sequence.size() != touches || calc.Erreur)
    state.SkipWithError("some digits were refused");
  state.counters["par_chiffre"] = benchmark::Counter(
      touches, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NombreDeMilleChiffres)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tabrelle::banc
