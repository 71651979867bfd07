// The exact companion's share of a key: the same key as BM_UneTouche with the companion
// following the calculation and giving its answer, as it does while its panel is shown; and
// the prime factors of the hardest 18-digit numbers.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_context.h"
#include "bench/key_mix.h"
#include "eval/suivi_exact.h"
#include "numbers/facteurs.h"
#include "ui/evenement.h"

namespace tabrelle::banc {
namespace {

void BM_ToucheEtValeurExacte(benchmark::State& state) {
  const auto longueur = static_cast<std::size_t>(state.range(0));
  Calculatrice calc = CalculatriceDemarree();
  SuiviExact suivi;
  suivi.Suit(calc);
  if (!TapeJusqua(calc, longueur)) {
    state.SkipWithError("the keys did not reach the length");
    return;
  }
  const auto touche = ToucheReversible(calc);
  if (!touche) {
    state.SkipWithError("no key is accepted and removed again");
    return;
  }
  // The companion has followed the keys so far: it starts from the same calculation.
  suivi.Suit(calc);
  benchmark::DoNotOptimize(suivi.Reponse(calc));
  for (auto _ : state) {
    for (int k : {*touche, static_cast<int>(touche::Correction)}) {
      Traite(calc, ClicTouche{k});
      suivi.Suit(calc);
      const TextesExacts t = TextesDe(suivi.Reponse(calc));
      benchmark::DoNotOptimize(t.Numerateur.data());
    }
  }
  state.counters["par_touche"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["jetons"] = static_cast<double>(calc.Sequence.size());
}
BENCHMARK(BM_ToucheEtValeurExacte)
    ->Arg(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Products of two primes of nine digits, the hardest for Pollard's rho, which needs about √p
// steps: the two largest primes below 10^9, and the slowest for this rho of the 300 largest
// products of two of the 40 largest primes below 10^9.
void BM_FactoriseSemiPremier(benchmark::State& state) {
  static constexpr std::uint64_t SemiPremiers[] = {
      999999866000004473ULL,  // 999 999 929 × 999 999 937
      999999776000012519ULL,  // 999 999 883 × 999 999 893
  };
  const std::uint64_t n = SemiPremiers[state.range(0)];
  for (auto _ : state)
    benchmark::DoNotOptimize(Factorise(n));
  state.SetLabel(std::to_string(n));
}
BENCHMARK(BM_FactoriseSemiPremier)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrelle::banc
