// The exact value's panel: a key through the session at 40 tokens with the panel hidden and
// shown (the difference is the panel's work: following the calculation, its exact answer and
// the panel's texts), and the prime factors of the hardest 18-digit numbers.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_context.h"
#include "bench/key_mix.h"
#include "numbers/facteurs.h"
#include "session/session.h"
#include "ui/evenement.h"

namespace tabrelle::banc {
namespace {

void BM_SessionValeurExacte(benchmark::State& state) {
  const auto longueur = static_cast<std::size_t>(state.range(0));
  const bool montree = state.range(1) != 0;
  Session session(Mesure(), EcranSysteme{15360, 11520});
  session.Traite(ChoixValeurExacte{montree});
  const auto bloc = BlocRealiste();
  for (std::size_t i = 0; session.Calcul().Sequence.size() < longueur && i < 4 * longueur; ++i)
    session.Traite(Evenement(ClicTouche{bloc[i % bloc.size()]}));
  Calculatrice essai = session.Calcul();
  const auto touche = ToucheReversible(essai);
  if (session.Calcul().Sequence.size() != longueur || !touche) {
    state.SkipWithError("the keys did not reach the length, or no key can be taken back");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.Traite(Evenement(ClicTouche{*touche})));
    benchmark::DoNotOptimize(session.Traite(Evenement(ClicTouche{touche::Correction})));
  }
  state.counters["par_touche"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(VersUtf8(session.PanneauValeurExacte().Ecrit()));
}
BENCHMARK(BM_SessionValeurExacte)
    ->Args({40, 0})
    ->Args({40, 1})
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
