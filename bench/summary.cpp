/*
 * Gathers figures while Google Benchmark runs, then judges them against fixed targets. ReportRuns
 * files the runs it keeps under a name such as "BM_UneTouche/40"; afterwards ImprimeCibles has the
 * Cibles functions look those names up, turn them into rows and print the table. The names and
 * counter keys are plain strings that must match those the benchmarks register. A missing figure
 * travels as -1, so a partial run gives rows without a verdict rather than missed targets.
 */
#include "bench/summary.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tabrelle::banc {

// The map is added to from call to call, and a later run with the same key replaces the earlier
// one.
void Collecteur::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs) {
    // A failed run leaves no entry, so its target reads as not measured.
    if (r.error_occurred) continue;
    const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
    // Mean, deviation and the other aggregates share the median's key and would overwrite it.
    if (r.run_type == Run::RT_Aggregate && !mediane) continue;
    // Of the repetitions, only the median is kept.
    if (r.run_type == Run::RT_Iteration && r.repetitions > 1) continue;
    Chiffre c;
    // The adjusted time is per iteration in the run's own unit; the multiplier is units per
    // second, so 250 ns / 1e9 gives 2.5e-7 s.
    c.secondes = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
    for (const auto& [nom, compteur] : r.counters)
      c.compteurs[nom] = compteur.value;
    // Keyed by function and arguments, without the iteration, repetition and timing suffixes.
    std::string nom = r.run_name.function_name;
    if (!r.run_name.args.empty()) nom += "/" + r.run_name.args;
    chiffres_[nom] = c;
  }
}

// The pointer refers into the map and lives as long as the collector; null means the benchmark
// gave no figure.
const Collecteur::Chiffre* Collecteur::Trouve(const std::string& nom) const {
  auto it = chiffres_.find(nom);
  return it == chiffres_.end() ? nullptr : &it->second;
}

namespace {

// The format may use at most three conversions, all for doubles; printf ignores the arguments left
// over. Text beyond 159 characters is cut.
std::string Format(const char* f, double a, double b = 0, double c = 0) {
  char tampon[160];
  std::snprintf(tampon, sizeof tampon, f, a, b, c);
  return tampon;
}

struct Ligne {
  std::string cible, mesure;
  int etat;  // 1 met, 0 missed, -1 not measured
};

// Takes the result of Trouve directly, null included. The -1 can stand for "missing" because the
// counters read here are times and sizes, which are not negative.
double Compteur(const Collecteur::Chiffre* c, const char* nom) {
  if (!c) return -1;
  auto it = c->compteurs.find(nom);
  return it == c->compteurs.end() ? -1 : it->second;
}

void CiblesTouches(const Collecteur& col, std::vector<Ligne>& lignes) {
  const auto parTouche = [&](int n) {
    return Compteur(col.Trouve("BM_UneTouche/" + std::to_string(n)), "par_touche");
  };
  for (int n : {10, 40}) {
    const double s = parTouche(n);
    // The counter is in seconds. The comparison yields 1 or 0, which is the etat of a row.
    lignes.push_back({"one key at " + std::to_string(n) + " tokens <= 20 us",
                      s < 0 ? "-" : Format("%.2f us", s * 1e6), s < 0 ? -1 : s <= 20e-6});
  }
  const double mille = parTouche(1000), dixMille = parTouche(10000);
  // The figure at 1 000 must be above zero because it divides. With 30 us there and 270 us at 10
  // 000, the row reads 9.00 x and is met.
  lignes.push_back(
      {"key at 10 000 tokens <= 10 x key at 1 000",
       mille <= 0 || dixMille < 0
           ? "-"
           : Format("%.1f us / %.1f us = %.2f x", dixMille * 1e6, mille * 1e6, dixMille / mille),
       mille <= 0 || dixMille < 0 ? -1 : dixMille <= 10 * mille});
  lignes.push_back({"one key at 10 000 tokens <= 2 ms",
                    dixMille < 0 ? "-" : Format("%.3f ms", dixMille * 1e3),
                    dixMille < 0 ? -1 : dixMille <= 2e-3});
}

void CiblesExactes(const Collecteur& col, std::vector<Ligne>& lignes) {
  // The panel's work: the session's key with the panel shown, less the same key hidden.
  const double touche = Compteur(col.Trouve("BM_UneTouche/40"), "par_touche");
  const double cache = Compteur(col.Trouve("BM_SessionValeurExacte/40/0"), "par_touche");
  const double montre = Compteur(col.Trouve("BM_SessionValeurExacte/40/1"), "par_touche");
  // The three figures come from separate benchmarks, and one missing would make the difference
  // meaningless.
  const bool mesure = touche > 0 && cache > 0 && montre > 0;
  // With 12 us hidden, 14 us shown and a key of 20 us, the panel costs 2 us, or +10 %. Noise can
  // make it negative, hence the signed format; that counts as met.
  const double panneau = montre - cache;
  lignes.push_back({"exact panel at 40 tokens <= 20 % of the key",
                    mesure ? Format("%.2f us for a key of %.2f us: %+.0f %%", panneau * 1e6,
                                    touche * 1e6, 100 * panneau / touche)
                           : "-",
                    mesure ? panneau <= 0.2 * touche : -1});
  // The slower of the two cases decides; if only one ran, it stands alone.
  double pire = -1;
  for (const char* nom : {"BM_FactoriseSemiPremier/0", "BM_FactoriseSemiPremier/1"})
    if (const auto* c = col.Trouve(nom)) pire = std::max(pire, c->secondes);
  lignes.push_back({"hardest 18-digit semiprime factorised <= 1 ms",
                    pire < 0 ? "-" : Format("%.0f us", pire * 1e6), pire < 0 ? -1 : pire <= 1e-3});
}

// The window of another build, measured in the same run, when there is one.
std::string Avant(double avant, const char* format) {
  // A missing counter is -1 and stays negative once divided by the positive bare figure, so
  // nothing is appended.
  return avant > 0 ? Format(format, avant) : std::string();
}

void CiblesDemarrage(const Collecteur& col, const std::string& plateforme,
                     std::vector<Ligne>& lignes) {
  const auto* d = col.Trouve("Demarrage/" + plateforme);
  // Without figures, another platform gets no rows at all, while offscreen keeps its rows as not
  // measured.
  if (!d && plateforme != "offscreen") return;
  const double tab = Compteur(d, "tabrelle_ms"), nue = Compteur(d, "nue_ms");
  const bool temps = tab > 0 && nue > 0;
  lignes.push_back({"start-up (" + plateforme + ") <= 1.05 x bare window",
                    temps ? Format("%.1f ms / %.1f ms = %.2f x", tab, nue, tab / nue) +
                                Avant(Compteur(d, "avant_ms") / nue, " (before %.2f x)")
                          : "-",
                    temps ? tab <= 1.05 * nue : -1});
  // CPU time has no target: the row appears only when measured, and its -1 beside a real figure
  // prints no verdict.
  const double demTab = Compteur(d, "tabrelle_cpu_ms"), demNue = Compteur(d, "nue_cpu_ms");
  if (demTab > 0 && demNue > 0)
    lignes.push_back({"start-up CPU (" + plateforme + "), beside the bare window",
                      Format("%.1f ms / %.1f ms = %.2f x", demTab, demNue, demTab / demNue) +
                          Avant(Compteur(d, "avant_cpu_ms") / demNue, " (before %.2f x)"),
                      -1});
  const double rssTab = Compteur(d, "tabrelle_rss_kio"), rssNue = Compteur(d, "nue_rss_kio");
  const double rssAvant = Compteur(d, "avant_rss_kio");
  const bool rss = rssTab > 0 && rssNue > 0;
  // The counters are in KiB, so the margin of 1024 is 1 MiB: 41 000 against 40 000 is met.
  lignes.push_back(
      {"idle memory (" + plateforme + ") <= bare window + 1 MiB",
       rss ? Format("%.1f MiB / %.1f MiB = %+.1f MiB", rssTab / 1024, rssNue / 1024,
                    (rssTab - rssNue) / 1024) +
                 Avant(rssAvant > 0 ? (rssAvant - rssNue) / 1024 : -1, " (before %+.1f MiB)")
           : "-",
       rss ? rssTab <= rssNue + 1024 : -1});
  // This comes from a second benchmark, so it may be absent although the start-up figures are
  // there.
  const auto* k = col.Trouve("CoutTouche/" + plateforme);
  const double cpuTab = Compteur(k, "tabrelle_us"), cpuNue = Compteur(k, "nue_us");
  const bool cpu = cpuTab > 0 && cpuNue > 0;
  lignes.push_back({"CPU a key (" + plateforme + ") <= 1.0 x bare window",
                    cpu ? Format("%.0f us / %.0f us = %.2f x", cpuTab, cpuNue, cpuTab / cpuNue) +
                              Avant(Compteur(k, "avant_us") / cpuNue, " (before %.2f x)")
                        : "-",
                    cpu ? cpuTab <= cpuNue : -1});
}

}  // namespace

int ImprimeCibles(const Collecteur& col, std::ostream& out) {
  std::vector<Ligne> lignes;
  CiblesTouches(col, lignes);
  CiblesExactes(col, lignes);
  CiblesDemarrage(col, "offscreen", lignes);
  CiblesDemarrage(col, "xcb", lignes);

  out << "\nTargets\n";
  int manquees = 0;
  for (const Ligne& l : lignes) {
    // An etat of -1 covers two cases, told apart by the text: "-" was not measured, while a figure
    // is for information only.
    const char* etat = l.etat == 1       ? "met"
                       : l.etat == 0     ? "MISSED"
                       : l.mesure != "-" ? ""
                                         : "not measured";
    // Rows without a verdict do not add to the number returned.
    if (l.etat == 0) ++manquees;
    char tampon[256];
    std::snprintf(tampon, sizeof tampon, "  %-48s %-58s %s\n", l.cible.c_str(), l.mesure.c_str(),
                  etat);
    out << tampon;
  }
  // The peak has no target, so it is printed apart from the rows and cannot change the count.
  const auto* crete = col.Trouve("MemoireCrete/tabrelle");
  const double hwm = Compteur(crete, "hwm_kio"), repos = Compteur(crete, "rss_kio");
  out << "  peak memory (VmHWM) after 100 000 keys on the window: "
      << (hwm > 0 ? Format("%.1f MiB (%.1f MiB idle before them, %.0f us a key)", hwm / 1024,
                           repos / 1024, Compteur(crete, "us_par_touche"))
                  : std::string("not measured"))
      << "\n";
  return manquees;
}

}  // namespace tabrelle::banc
