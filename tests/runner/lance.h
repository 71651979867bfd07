// Runs the built tabrelle-script on a script, through its standard input or its file argument.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tabrelle::test {

struct Resultat {
  int statut = -1;
  std::string sortie, erreurs;
};

inline std::string Lit(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

inline Resultat Lance(const std::string& script, bool parFichier = false) {
  const auto dossier = std::filesystem::temp_directory_path() /
                       ("tabrelle-script-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const auto entree = dossier / "in.txt", sortie = dossier / "out.txt", err = dossier / "err.txt";
  std::ofstream(entree, std::ios::binary) << script;
  const std::string commande =
      std::string("'") + TABRELLE_SCRIPT + "' " +
      (parFichier ? "'" + entree.string() + "'" : "< '" + entree.string() + "'") + " > '" +
      sortie.string() + "' 2> '" + err.string() + "'";
  Resultat r;
  const int brut = std::system(commande.c_str());
  r.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
  r.sortie = Lit(sortie);
  r.erreurs = Lit(err);
  std::filesystem::remove_all(dossier);
  return r;
}

}  // namespace tabrelle::test
