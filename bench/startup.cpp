#include "bench/startup.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/horloge.h"

extern char** environ;

namespace tabrelle::banc {
namespace {

constexpr int Tours = 15;
constexpr int NombreTouchesMemoire = 100'000;
constexpr int DelaiSecondes = 120;
constexpr int NombreClics = 2'000;
constexpr int ToursClics = 7;

std::filesystem::path DossierDuBanc() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Qt wants a private runtime folder; one is made for the probes when the session has none.
std::string DossierExecution() {
  static const std::string dossier = [] {
    const std::string d = "/tmp/tabrelle-bench-" + std::to_string(getuid());
    mkdir(d.c_str(), 0700);
    return d;
  }();
  return dossier;
}

struct Resultat {
  std::int64_t debut_ns = 0;
  std::map<std::string, double> cles;  // what the child printed, one key=value a line
  std::string erreur;
};

// Starts `programme` with the platform plugin `plateforme` and reads what it prints until it
// ends. The clock is read just before the process is made: its start-up is all counted.
Resultat Lance(const std::filesystem::path& programme, const std::string& plateforme,
               const std::vector<std::string>& arguments) {
  Resultat r;
  int tube[2];
  if (pipe2(tube, O_CLOEXEC) != 0) {
    r.erreur = "pipe failed";
    return r;
  }
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
  env.push_back("QT_QPA_PLATFORM=" + plateforme);
  if (!std::getenv("XDG_RUNTIME_DIR")) env.push_back("XDG_RUNTIME_DIR=" + DossierExecution());
  std::vector<char*> envp, argv;
  for (auto& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string nom = programme.string();
  std::vector<std::string> args = arguments;
  argv.push_back(nom.data());
  for (auto& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
  pid_t pid = 0;
  r.debut_ns = MaintenantNs();
  const int e = posix_spawn(&pid, nom.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  if (e != 0) {
    close(tube[0]);
    r.erreur = "cannot start " + nom;
    return r;
  }

  std::string sortie;
  const std::int64_t limite = r.debut_ns + std::int64_t{DelaiSecondes} * 1'000'000'000;
  for (;;) {
    pollfd p{tube[0], POLLIN, 0};
    const auto reste = (limite - MaintenantNs()) / 1'000'000;
    if (reste <= 0 || poll(&p, 1, static_cast<int>(reste)) == 0) {
      kill(pid, SIGKILL);
      r.erreur = nom + " did not finish in time";
      break;
    }
    char tampon[512];
    const ssize_t n = read(tube[0], tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sortie.append(tampon, static_cast<std::size_t>(n));
  }
  close(tube[0]);
  int statut = 0;
  waitpid(pid, &statut, 0);
  if (r.erreur.empty() && !(WIFEXITED(statut) && WEXITSTATUS(statut) == 0))
    r.erreur = nom + " failed";

  std::istringstream lignes(sortie);
  for (std::string l; std::getline(lignes, l);)
    if (auto egal = l.find('='); egal != std::string::npos)
      r.cles[l.substr(0, egal)] = std::strtod(l.c_str() + egal + 1, nullptr);
  return r;
}

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The probes compared in one run: the window, the bare window, and the window of another build
// (TABRELLE_BANC_AVANT, the folder of that build's probes) when one is given, for a before and
// after measured under the same load.
struct Sonde {
  std::string nom;  // the counters' prefix
  std::filesystem::path programme;
};

std::vector<Sonde> Sondes() {
  std::vector<Sonde> s = {{"tabrelle", DossierDuBanc() / "tabrelle_bench_tabrelle"},
                          {"nue", DossierDuBanc() / "tabrelle_bench_fenetre_nue"}};
  if (const char* avant = std::getenv("TABRELLE_BANC_AVANT"); avant && *avant)
    s.push_back({"avant", std::filesystem::path(avant) / "tabrelle_bench_tabrelle"});
  return s;
}

bool Presentes(benchmark::State& state, const std::vector<Sonde>& sondes) {
  for (const Sonde& s : sondes)
    if (!std::filesystem::exists(s.programme)) {
      state.SkipWithError((s.programme.string() + " was not built").c_str());
      return false;
    }
  return true;
}

// The time to the first frame and the resident memory once idle of each probe, started in
// turn so that all see the same load of the machine; medians of the rounds. The benchmark's
// own time is the window's.
void Demarrage(benchmark::State& state, const std::string& plateforme) {
  const std::vector<Sonde> sondes = Sondes();
  if (!Presentes(state, sondes)) return;
  const std::size_t n = sondes.size();
  // The first starts fill the system's font caches: not counted.
  for (const Sonde& s : sondes)
    Lance(s.programme, plateforme, {});

  std::vector<std::vector<double>> temps(n), cpu(n), rss(n), code(n);
  for (auto _ : state) {
    for (int tour = 0; tour < Tours; ++tour)
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (static_cast<std::size_t>(tour) + k) % n;  // each goes first in turn
        const Resultat r = Lance(sondes[i].programme, plateforme, {});
        if (!r.erreur.empty() || !r.cles.count("image_ns") || !r.cles.count("rss_kio")) {
          state.SkipWithError(r.erreur.empty() ? "no first frame reported" : r.erreur.c_str());
          return;
        }
        temps[i].push_back((r.cles.at("image_ns") - static_cast<double>(r.debut_ns)) / 1e6);
        if (r.cles.count("image_cpu_ns")) cpu[i].push_back(r.cles.at("image_cpu_ns") / 1e6);
        rss[i].push_back(r.cles.at("rss_kio"));
        if (r.cles.count("code_kio")) code[i].push_back(r.cles.at("code_kio"));
      }
    state.SetIterationTime(Mediane(temps[0]) / 1e3);
  }
  for (std::size_t i = 0; i < n; ++i) {
    state.counters[sondes[i].nom + "_ms"] = Mediane(temps[i]);
    if (!cpu[i].empty()) state.counters[sondes[i].nom + "_cpu_ms"] = Mediane(cpu[i]);
    state.counters[sondes[i].nom + "_rss_kio"] = Mediane(rss[i]);
    if (!code[i].empty()) state.counters[sondes[i].nom + "_code_kio"] = Mediane(code[i]);
  }
  state.counters["tours"] = Tours;
}

// The process's CPU time for one key clicked on the keypad, repaint included, against the
// bare window's click that writes a label: keys of 40-token calculations, medians of the
// rounds, the probes in turn.
void CoutTouche(benchmark::State& state, const std::string& plateforme) {
  const std::vector<Sonde> sondes = Sondes();
  if (!Presentes(state, sondes)) return;
  const std::size_t n = sondes.size();
  const std::vector<std::string> arguments = {"--clics", std::to_string(NombreClics)};
  std::vector<std::vector<double>> cpu(n);
  for (auto _ : state) {
    for (int tour = 0; tour < ToursClics; ++tour)
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (static_cast<std::size_t>(tour) + k) % n;
        const Resultat r = Lance(sondes[i].programme, plateforme, arguments);
        if (!r.erreur.empty() || !r.cles.count("touches_cpu_ns")) {
          state.SkipWithError(r.erreur.empty() ? "no key time reported" : r.erreur.c_str());
          return;
        }
        cpu[i].push_back(r.cles.at("touches_cpu_ns") / 1e3 / NombreClics);
      }
    state.SetIterationTime(Mediane(cpu[0]) / 1e6);
  }
  for (std::size_t i = 0; i < n; ++i)
    state.counters[sondes[i].nom + "_us"] = Mediane(cpu[i]);
  state.counters["tours"] = ToursClics;
}

// The peak resident memory of the window after 100 000 keys typed on its keypad.
void MemoireCrete(benchmark::State& state, const std::string& programme) {
  const auto chemin = DossierDuBanc() / programme;
  if (!std::filesystem::exists(chemin)) {
    state.SkipWithError((programme + " was not built").c_str());
    return;
  }
  double hwm = 0, rss = 0, ns = 0;
  for (auto _ : state) {
    const Resultat r =
        Lance(chemin, "offscreen", {"--touches", std::to_string(NombreTouchesMemoire)});
    if (!r.erreur.empty() || !r.cles.count("hwm_kio") || !r.cles.count("touches_ns")) {
      state.SkipWithError(r.erreur.empty() ? "no peak memory reported" : r.erreur.c_str());
      return;
    }
    ns = r.cles.at("touches_ns");
    state.SetIterationTime(ns / 1e9);
    hwm = r.cles.at("hwm_kio");
    rss = r.cles.at("rss_kio");
  }
  state.counters["hwm_kio"] = hwm;
  state.counters["rss_kio"] = rss;
  state.counters["us_par_touche"] = ns / 1e3 / NombreTouchesMemoire;
}

}  // namespace

void EnregistreDemarrage() {
  std::vector<std::string> plateformes = {"offscreen"};
  if (const char* d = std::getenv("DISPLAY"); d && *d) plateformes.push_back("xcb");
  for (const auto& plateforme : plateformes)
    benchmark::RegisterBenchmark(("Demarrage/" + plateforme).c_str(), Demarrage, plateforme)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  for (const auto& plateforme : plateformes)
    benchmark::RegisterBenchmark(("CoutTouche/" + plateforme).c_str(), CoutTouche, plateforme)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("MemoireCrete/tabrelle", MemoireCrete,
                               std::string("tabrelle_bench_tabrelle"))
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace tabrelle::banc
