// The benchmarks: the key path and the number writers in this process, with the window's
// font metrics; the start-up and memory of the window in processes of their own. Prints the
// figures, then each target with its figure.
#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

#include "bench/bench_context.h"
#include "bench/startup.h"
#include "bench/summary.h"
#include "platform/qt/qt_mesure.h"

namespace tabrelle::banc {

const MesureTexte& Mesure() {
  static const MesureQt mesure;
  return mesure;
}

Calculatrice CalculatriceDemarree() {
  Calculatrice calc(Mesure(), EcranSysteme{15360, 11520});
  calc.Form_Load();
  return calc;
}

}  // namespace tabrelle::banc

int main(int argc, char** argv) {
  // The measurer needs a Qt application; no display is needed for the metrics.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);

  tabrelle::banc::EnregistreDemarrage();
  // The window's probes run under this language: Qt's translation and the locale's data
  // change what a start maps.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(variable); v && *v) benchmark::AddCustomContext(variable, v);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tabrelle::banc::Collecteur collecteur;
  benchmark::RunSpecifiedBenchmarks(&collecteur);
  tabrelle::banc::ImprimeCibles(collecteur, std::cout);
  benchmark::Shutdown();
  return 0;
}
