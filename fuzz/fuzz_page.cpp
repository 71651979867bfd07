// libFuzzer target: what the page hands to the module as text. The first byte chooses the
// entry; the rest is its text.
// - The runner under an output bound (the second byte sets it): the native runner's output
//   while it fits, else the dumps that fit and the error line that says why, status 2.
// - A paste of any bytes: what typing the decoded text does, a NUL a character like another,
//   the same as the whole text's, the model valid UTF-8, the state whole.
// - A browser key (KeyboardEvent.key, a 0xFF byte, then .code): a code of the keyboard table,
//   and its press and release leave the state whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/conversions.h"
#include "runner/commands.h"
#include "runner/flux.h"
#include "session/session.h"
#include "tests/reliability/actions.h"
#include "tests/reliability/invariants.h"
#include "tests/runner/flux_essai.h"
#include "ui/collage.h"
#include "web/clavier_web.h"
#include "web/entrees_web.h"
#include "web/modele_web.h"

namespace {

using namespace tabrelle;

[[noreturn]] void Echec(const char* quoi, const std::string& detail) {
  std::fprintf(stderr, "%s: %.300s\n", quoi, detail.c_str());
  std::abort();
}

const fiabilite::MesureFixe& Mesure() {
  static const fiabilite::MesureFixe mesure;
  return mesure;
}

constexpr EcranSysteme Ecran{15360, 11520};

void VerifieEtat(const Calculatrice& c, const char* apres) {
  const fiabilite::Ecarts e = fiabilite::VerifieEtat(c);
  if (!e.empty()) Echec(apres, e.front());
}

void VerifieUtf8(const std::string& s, const char* quoi) {
  Texte t;
  if (!DepuisUtf8(s, t)) Echec(quoi, s);
}

// The native runner, unbounded or with `places` writes.
web::IssueRun Natif(std::string_view script, long places) {
  SeanceScript seance(Mesure(), Ecran);
  SourceTexte source{std::string(script)};
  DestinationLimitee sortie(places);
  DestinationTexte erreurs;
  web::IssueRun r;
  r.statut = ExecuteScript(seance, source, sortie, erreurs);
  r.sortie = std::move(sortie.texte);
  r.erreurs = std::move(erreurs.texte);
  return r;
}

void Lance(std::string_view script, std::size_t borne) {
  const web::IssueRun page = web::Run(Mesure(), script, borne);
  const web::IssueRun reference = Natif(script, 1L << 30);
  if (reference.sortie.size() <= borne) {
    if (page.sortie != reference.sortie || page.erreurs != reference.erreurs ||
        page.statut != reference.statut)
      Echec("a bound not reached changed the result", page.erreurs);
    return;
  }
  // The dumps that fit, each whole; the error line of the first one that does not.
  long tiennent = 0;
  for (std::size_t fin = 0, debut = 0;
       (fin = reference.sortie.find('\n', debut)) != std::string::npos && fin + 1 <= borne;
       debut = fin + 1)
    ++tiennent;
  web::IssueRun attendu = Natif(script, tiennent);
  attendu.erreurs.pop_back();
  attendu.erreurs += ": the page answers at most " + std::to_string(borne) + " bytes\n";
  if (page.statut != 2 || page.sortie != attendu.sortie || page.erreurs != attendu.erreurs)
    Echec("output past the bound", page.erreurs + " instead of " + attendu.erreurs);
}

void ColleOctets(std::string_view octets) {
  Session page(Mesure(), Ecran), tape(Mesure(), Ecran);
  const Texte texte = web::TexteDuCollage(octets);
  const Rendu r = page.Traite(CollageTexte{texte});
  const Rendu attendu = tape.Traite(CollageTexte{DepuisUtf8(octets)});
  if (r.annonces != attendu.annonces || r.indice != attendu.indice)
    Echec("the page's paste differs from typing the whole text", std::string(octets));
  const fiabilite::Ecarts d = fiabilite::Differences(page.Calcul(), tape.Calcul());
  if (!d.empty()) Echec("the page's paste left another state", d.front());
  // A NUL types nothing: a paste that holds one ends with a hint.
  if (texte.size() <= LongueurMaxCollage && texte.find(u'\0') != Texte::npos &&
      page.Indice().empty())
    Echec("a NUL pasted without a hint", std::string(octets));
  VerifieEtat(page.Calcul(), "state after a paste");
  VerifieUtf8(web::ModeleJson(page, r), "model after a paste");
}

void Touche(std::string_view octets, int bits) {
  const std::size_t coupe = octets.find('\xFF');
  const std::string_view cle = octets.substr(0, coupe);
  const std::string_view code = coupe == std::string_view::npos ? "" : octets.substr(coupe + 1);
  const CodeTouche c = web::TraduitWeb(cle, code, bits);
  if (c.KeyCode < 0 || c.KeyCode > 255) Echec("key code out of the table", std::string(cle));
  Session s(Mesure(), Ecran);
  const std::string nom(code.empty() ? cle : code);
  s.Traite(AppuiTouche{nom, c, false});
  const Rendu r = s.Traite(LacherTouche{nom, c});
  VerifieEtat(s.Calcul(), "state after a browser key");
  VerifieUtf8(web::ModeleJson(s, r), "model after a browser key");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view texte(reinterpret_cast<const char*>(data) + 2, size - 2);
  switch (data[0] % 3) {
    case 0:
      // A few dumps at most: a dump is a few kilobytes.
      Lance(texte, static_cast<std::size_t>(data[1]) * 96);
      break;
    case 1:
      ColleOctets(texte);
      break;
    default:
      Touche(texte, data[1] & 7);
      break;
  }
  return 0;
}
