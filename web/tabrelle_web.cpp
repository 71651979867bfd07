// The page's way into the logic: plain C functions taking and returning UTF-8 strings. Each
// action goes to the page's session and returns the model of the controls, with what the
// session shows around them, as JSON, which the page paints: whole at the start, then only
// the parts that changed (web/modele_web.h).
#include <emscripten.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/clavier_azerty.h"
#include "platform/conversions.h"
#include "platform/json.h"
#include "platform/mesure_table.h"
#include "session/session.h"
#include "ui/confort.h"
#include "web/clavier_web.h"
#include "web/entrees_web.h"
#include "web/modele_web.h"

namespace {

using namespace tabrelle;

// The runner's screen, also the page's: the window's placement does not depend on the page.
constexpr EcranSysteme Ecran{15360, 11520};

const MesureTable& Mesure() {
  static const MesureTable mesure;
  return mesure;
}

std::unique_ptr<Session>& Page() {
  static std::unique_ptr<Session> session;
  return session;
}

// What the page was last sent of the model.
web::ModeleSuivi& Suivi() {
  static web::ModeleSuivi suivi;
  return suivi;
}

// The last script's output, until the page has read it.
web::IssueRun& DernierRun() {
  static web::IssueRun run;
  return run;
}

// The last answer stays alive until the next call, for the page to copy it.
const char* Rend(std::string texte) {
  static std::string dernier;
  dernier = std::move(texte);
  return dernier.c_str();
}

const char* Applique(const ActionSession& action) {
  return Rend(Suivi().Ecrit(*Page(), Page()->Traite(action)));
}

// A key of the keyboard: KeyboardEvent.key, .code and the modifier bits; .code (else .key)
// names the physical key.
std::string Cle(const char* cle, const char* code) {
  return *code != 0 ? code : cle;
}

// A key pressed; "" when the press leaves everything as it was (a key waits for its release).
std::string Appui(const char* cle, const char* code, int bits, int repetition) {
  const Rendu r = Page()->Traite(
      AppuiTouche{Cle(cle, code), web::TraduitWeb(cle, code, bits), repetition != 0});
  if (!r.calcul && !r.pressePapiers && !r.historiqueVisible && !r.valeurExacteVisible) return {};
  return Suivi().Ecrit(*Page(), r);
}

// Whether a browser key is the calculator's rather than the browser's: every key without
// Ctrl, and the shortcuts with Ctrl that the page has besides the copy and the paste.
bool DeLaPage(const char* cle, const char* code, int bits) {
  const CodeTouche c = web::TraduitWeb(cle, code, bits);
  const auto action = confort::RaccourciConfort(c.KeyCode, c.Shift);
  return (bits & BitCtrl) == 0 || c.KeyCode == CodeToucheNommee(ToucheNommee::F1) ||
         action == confort::Action::CopieTableur || action == confort::Action::Historique;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tabrelle_disposition() {
  return Rend(web::DispositionJson());
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_demarre() {
  Page() = std::make_unique<Session>(Mesure(), Ecran);
  Suivi() = {};
  return Rend(Suivi().Ecrit(*Page()));
}

// The whole model as it stands, without the announcements of an event.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_modele() {
  return Rend(Suivi().Entier(*Page()));
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_touche(int index) {
  return Applique(Evenement(ClicTouche{index}));
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_label(int index) {
  return Applique(Evenement(ClicLabel1{index}));
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_picture(int index) {
  return Applique(Evenement(ClicPicture1{index}));
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_aide() {
  return Applique(Evenement(ClicAide{}));
}

// A key pressed: "1" when the page takes the key from the browser, else "0"; then the model,
// or nothing when the press leaves everything as it was (a key waits for its release).
EMSCRIPTEN_KEEPALIVE const char* tabrelle_presse(const char* cle, const char* code, int bits,
                                                 int repetition) {
  return Rend((DeLaPage(cle, code, bits) ? "1" : "0") + Appui(cle, code, bits, repetition));
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_lache(const char* cle, const char* code, int bits) {
  return Applique(LacherTouche{Cle(cle, code), web::TraduitWeb(cle, code, bits)});
}

// The `longueur` UTF-8 bytes of a paste, typed as keys up to the first one refused.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_colle(const char* texte, int longueur) {
  return Applique(CollageTexte{
      web::TexteDuCollage(std::string_view(texte, static_cast<std::size_t>(longueur)))});
}

// A click on the history's line `index`, 0 the newest: the line goes to the clipboard.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_entree(int index) {
  return Applique(CopieEntree{static_cast<std::size_t>(index)});
}

// The history's close button.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_ferme_historique() {
  return Applique(FermeHistorique{});
}

// The button « Valeur exacte »: shows or hides the exact value's panel, as F does.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_valeur_exacte() {
  return Applique(Raccourci{confort::Action::ValeurExacte});
}

// The panel shown or not as the page remembered it.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_choix_valeur_exacte(int oui) {
  return Applique(ChoixValeurExacte{oui != 0});
}

// The runner on a calculator of its own, on `longueur` bytes as they are (a NUL or invalid
// UTF-8 included, as on standard input): {stderr, status, length}; the output's `length`
// bytes stay at tabrelle_sortie_run until tabrelle_fin_run, read by the page without a copy.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_run(const char* script, int longueur) {
  DernierRun() = web::Run(Mesure(), std::string_view(script, static_cast<std::size_t>(longueur)));
  Json j(Json::NonFini::Nul);
  j.Objet().Cle("stderr").Valeur(std::string_view(DernierRun().erreurs));
  j.Cle("status").Valeur(DernierRun().statut);
  j.Cle("length").Valeur(static_cast<double>(DernierRun().sortie.size())).FinObjet();
  return Rend(std::move(j).Resultat());
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_sortie_run() {
  return DernierRun().sortie.data();
}

EMSCRIPTEN_KEEPALIVE void tabrelle_fin_run() {
  DernierRun() = {};
}

}  // extern "C"
