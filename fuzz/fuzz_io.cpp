// libFuzzer target: the runner's own input and output path. The first bytes choose how the
// script's bytes arrive (the size of each read, a read that fails at some byte) and whether the
// output fails at some write; the rest is the script. Whatever the bytes, the reads' sizes
// change nothing, a failed read ends the script at the line it cut with "cannot read the
// input", a failed write keeps the dumps before it and ends with "cannot write the output",
// and the one error line is short printable UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "runner/commands.h"
#include "runner/flux.h"
#include "tests/reliability/actions.h"
#include "tests/runner/flux_essai.h"

namespace {

using namespace tabrelle;

[[noreturn]] void Echec(const char* quoi, const std::string& detail) {
  std::fprintf(stderr, "%s: %.300s\n", quoi, detail.c_str());
  std::abort();
}

struct Issue {
  int statut;
  std::string sortie, erreurs;
};

Issue Lance(Source& source, long places) {
  static const fiabilite::MesureFixe mesure;
  SeanceScript seance(mesure);
  DestinationLimitee sortie(places);
  DestinationTexte erreurs;
  const int statut = ExecuteScript(seance, source, sortie, erreurs);
  return {statut, std::move(sortie.texte), std::move(erreurs.texte)};
}

void VerifieErreur(const std::string& err) {
  if (err.empty()) return;
  Texte texte;
  if (err.size() > 420 || err.back() != '\n' || !err.starts_with("line ") ||
      std::count(err.begin(), err.end(), '\n') != 1 || !DepuisUtf8(err, texte))
    Echec("bad error line", err);
  for (std::size_t i = 0; i + 1 < err.size(); ++i)
    if (static_cast<unsigned char>(err[i]) < 0x20 || err[i] == 0x7F) Echec("control byte", err);
}

// The first `n` lines of `s`.
std::string_view Lignes(std::string_view s, long n) {
  std::size_t fin = 0;
  for (long i = 0; i < n; ++i)
    fin = s.find('\n', fin) + 1;
  return s.substr(0, fin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::size_t morceau = 1 + data[0] % 64;
  const std::size_t lectureEchoue = static_cast<std::size_t>(data[1]) << 8 | data[2];
  const long places = data[3] == 0xFF ? 1L << 30 : data[3] % 16;
  const std::string_view script(reinterpret_cast<const char*>(data) + 4, size - 4);

  SourceTexte entiere{std::string(script)};
  const Issue reference = Lance(entiere, 1L << 30);
  VerifieErreur(reference.erreurs);
  if ((reference.statut == 0) != reference.erreurs.empty())
    Echec("status and error disagree", reference.erreurs);

  // Read in pieces: the same.
  SourceMorceaux morceaux(std::string(script), morceau);
  const Issue parMorceaux = Lance(morceaux, 1L << 30);
  if (parMorceaux.statut != reference.statut || parMorceaux.sortie != reference.sortie ||
      parMorceaux.erreurs != reference.erreurs)
    Echec("reads in pieces change the result", parMorceaux.erreurs);

  // A read that fails: as the lines before it, then the error at the line it cut.
  if (lectureEchoue < script.size()) {
    SourceMorceaux echoue(std::string(script), morceau, lectureEchoue);
    const Issue i = Lance(echoue, 1L << 30);
    VerifieErreur(i.erreurs);
    const std::string_view avant = script.substr(0, lectureEchoue);
    const std::string_view completes = avant.substr(0, avant.rfind('\n') + 1);
    SourceTexte lignes{std::string(completes)};
    const Issue attendu = Lance(lignes, 1L << 30);
    const std::string erreur =
        attendu.statut != 0
            ? attendu.erreurs
            : "line " + std::to_string(std::count(completes.begin(), completes.end(), '\n') + 1) +
                  ": cannot read the input\n";
    if (i.statut != 2 || i.sortie != attendu.sortie || i.erreurs != erreur)
      Echec("failed read", i.erreurs + " instead of " + erreur);
  }

  // A write that fails: the dumps before it, then the error.
  if (places < (1L << 30)) {
    SourceTexte texte{std::string(script)};
    const Issue i = Lance(texte, places);
    VerifieErreur(i.erreurs);
    const long dumps = std::count(reference.sortie.begin(), reference.sortie.end(), '\n');
    if (dumps <= places) {
      if (i.statut != reference.statut || i.sortie != reference.sortie ||
          i.erreurs != reference.erreurs)
        Echec("a write limit not reached changed the result", i.erreurs);
    } else if (i.statut != 2 || i.sortie != Lignes(reference.sortie, places) ||
               !i.erreurs.ends_with(": cannot write the output\n")) {
      Echec("failed write", i.erreurs);
    }
  }

  // Any bytes as a bad line: quoted short and printable.
  const std::string cite = CiteLigne(script);
  VerifieErreur("line 1: " + cite + "\n");
  return 0;
}
