// The key path measured with the font tables instead of Qt, as the browser measures: the
// widths are the same, the cost of measuring is the tables'.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/key_mix.h"
#include "core/sequence_format.h"
#include "platform/mesure_table.h"
#include "ui/evenement.h"

namespace tabrelle::banc {
namespace {

const MesureTable& Tables() {
  static const MesureTable mesure;
  return mesure;
}

void BM_UneToucheTables(benchmark::State& state) {
  const auto longueur = static_cast<std::size_t>(state.range(0));
  Calculatrice calc(Tables(), EcranSysteme{15360, 11520});
  calc.Form_Load();
  const auto tapees = TapeJusqua(calc, longueur);
  const auto touche = tapees ? ToucheReversible(calc) : std::nullopt;
  if (!touche) {
    state.SkipWithError("no reversible key at this length");
    return;
  }
  const Texte avant = calc.Sequence;
  for (auto _ : state) {
    Traite(calc, ClicTouche{*touche});
    Traite(calc, ClicTouche{touche::Correction});
    benchmark::DoNotOptimize(calc.Valeur);
  }
  if (calc.Sequence != avant) state.SkipWithError("the key and ← changed the sequence");
  state.counters["par_touche"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UneToucheTables)
    ->Arg(40)
    ->Arg(1000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// One width of every character a sequence holds, at the panel's font.
void BM_LargeursTables(benchmark::State& state) {
  const Police arial{u"Arial", 9};
  for (auto _ : state)
    for (const char16_t c : AlphabetSequence)
      benchmark::DoNotOptimize(Tables().Largeur(arial, Texte(1, c)));
  state.counters["par_largeur"] = benchmark::Counter(
      static_cast<double>(AlphabetSequence.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LargeursTables)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrelle::banc
