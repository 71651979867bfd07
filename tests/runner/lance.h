// Runs the built tabrelle-script on a script, through its standard input or its file argument.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace tabrelle::test {

struct Resultat {
  int statut = -1;
  std::string sortie, erreurs;
};

inline std::string Lit(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

struct Options {
  bool parFichier = false;
  std::string environnement;  // assignments put before the program, e.g. "LC_ALL=C"
  std::string entree;         // a redirection of standard input instead of the script
  std::string sortie;         // a redirection of standard output instead of a file
};

inline Options Environnement(std::string e) {
  Options o;
  o.environnement = std::move(e);
  return o;
}
inline Options Entree(std::string redirection) {
  Options o;
  o.entree = std::move(redirection);
  return o;
}
inline Options Sortie(std::string redirection) {
  Options o;
  o.sortie = std::move(redirection);
  return o;
}

inline Resultat Lance(const std::string& script, const Options& o) {
  const auto dossier = std::filesystem::temp_directory_path() /
                       ("tabrelle-script-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const auto entree = dossier / "in.txt", sortie = dossier / "out.txt", err = dossier / "err.txt";
  std::ofstream(entree, std::ios::binary) << script;
  // The runner must work with no display server at all: it never gets one here.
  const std::string commande = "env -u DISPLAY -u WAYLAND_DISPLAY " + o.environnement + " '" +
                               TABRELLE_SCRIPT + "' " +
                               (!o.entree.empty() ? o.entree
                                : o.parFichier    ? "'" + entree.string() + "'"
                                                  : "< '" + entree.string() + "'") +
                               " " + (o.sortie.empty() ? "> '" + sortie.string() + "'" : o.sortie) +
                               " 2> '" + err.string() + "'";
  Resultat r;
  const int brut = std::system(commande.c_str());
  r.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
  r.sortie = Lit(sortie);
  r.erreurs = Lit(err);
  std::filesystem::remove_all(dossier);
  return r;
}

inline Resultat Lance(const std::string& script, bool parFichier = false) {
  Options o;
  o.parFichier = parFichier;
  return Lance(script, o);
}

}  // namespace tabrelle::test
