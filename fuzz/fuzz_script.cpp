// libFuzzer target: the input bytes are a script for the headless runner. Whatever the bytes,
// the runner ends with status 0 and no error, or with status 2 and one "line L: " error for a
// line that exists; every dump is one line of valid UTF-8 holding one JSON object.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "runner/commands.h"
#include "tests/reliability/actions.h"

namespace {

[[noreturn]] void Echec(const char* quoi, const std::string& detail) {
  std::fprintf(stderr, "%s: %.300s\n", quoi, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabrelle;
  static const fiabilite::MesureFixe mesure;
  const std::string script(reinterpret_cast<const char*>(data), size);
  SeanceScript seance(mesure);
  std::istringstream entree(script);
  std::ostringstream sortie, erreurs;
  const int statut = ExecuteScript(seance, entree, sortie, erreurs);

  const std::string err = erreurs.str();
  if (statut == 0) {
    if (!err.empty()) Echec("status 0 with an error", err);
  } else if (statut == 2) {
    // The line's text cannot hold a newline: the error is exactly one line.
    const long ligne = std::strtol(err.c_str() + std::min<std::size_t>(5, err.size()), nullptr, 10);
    const long lignes = static_cast<long>(std::count(script.begin(), script.end(), '\n')) + 1;
    if (!err.starts_with("line ") || ligne < 1 || ligne > lignes ||
        err.find(": ") == std::string::npos || std::count(err.begin(), err.end(), '\n') != 1 ||
        err.back() != '\n')
      Echec("bad error line", err);
  } else {
    Echec("unexpected status", std::to_string(statut));
  }

  const std::string out = sortie.str();
  Texte texte;
  if (!DepuisUtf8(out, texte)) Echec("dump is not UTF-8", out);
  std::string_view reste(out);
  while (!reste.empty()) {
    const auto fin = reste.find('\n');
    if (fin == std::string_view::npos) Echec("dump without its newline", std::string(reste));
    const std::string_view l = reste.substr(0, fin);
    if (l.size() < 2 || l.front() != '{' || l.back() != '}') Echec("dump line", std::string(l));
    reste.remove_prefix(fin + 1);
  }
  return 0;
}
