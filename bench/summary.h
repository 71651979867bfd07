// Collects the figures as Google Benchmark reports them and prints them beside their targets.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace tabrelle::banc {

// The console reporter, keeping for each benchmark its time per iteration in seconds and
// its counters (the median when the benchmark is repeated).
class Collecteur : public benchmark::ConsoleReporter {
 public:
  struct Chiffre {
    double secondes = 0;
    std::map<std::string, double> compteurs;
  };

  void ReportRuns(const std::vector<Run>& runs) override;
  const Chiffre* Trouve(const std::string& nom) const;

 private:
  std::map<std::string, Chiffre> chiffres_;
};

// The targets, each with its figures and whether it is met. Returns the number missed.
int ImprimeCibles(const Collecteur& c, std::ostream& out);

}  // namespace tabrelle::banc
