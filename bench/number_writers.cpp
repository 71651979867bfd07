// The number writers and the reader, per call, over values of every kind the display meets.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/bench_context.h"
#include "numbers/ecriture.h"
#include "numbers/lit_valeur.h"

namespace tabrelle::banc {
namespace {

// Whole, decimal, rounded, negative, tiny, huge, past the decimal writing, and the values with
// fifteen significant digits that real calculations leave (2/3, 12,5+√2×100, 7×π).
constexpr std::array<double, 14> Valeurs = {0,
                                            14,
                                            -2.5,
                                            12345678,
                                            99999999.4,
                                            -0.000123456789,
                                            6.02214076e23,
                                            -1.5e-99,
                                            123456789012.0,
                                            2.0 / 3,
                                            12.5 + 141.4213562373095,
                                            7 * 3.141592653589793,
                                            -1234.567890123456,
                                            0.1 + 0.2};

template <EcritureNombre (*Ecrivain)(double)>
void BM_Ecrivain(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Ecrivain(Valeurs[i]));
    i = (i + 1) % Valeurs.size();
  }
}
BENCHMARK(BM_Ecrivain<&EcritDoubleChaine>)
    ->Name("BM_EcritDoubleChaine")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Ecrivain<&EcritScientDoubleChaine>)
    ->Name("BM_EcritScientDoubleChaine")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Ecrivain<&EcritExpDoubleChaine>)
    ->Name("BM_EcritExpDoubleChaine")
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The typed text and the display texts it reads back.
const std::array<Texte, 8> Textes = {u"14",
                                     u"-2.5",
                                     u"3.14159265358979",
                                     u"– 1 234 567,89",
                                     u" – 8,8888888",
                                     u"12345678901234567890",
                                     u"0,000001",
                                     u"-"};

void BM_LitValeur(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LitValeur(Textes[i]));
    i = (i + 1) % Textes.size();
  }
}
BENCHMARK(BM_LitValeur)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tabrelle::banc
