// The page's way into the logic: plain C functions taking and returning UTF-8 strings. Each
// event returns the model of the controls as JSON, which the page paints.
#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "runner/commands.h"
#include "ui/evenement.h"
#include "web/clavier_web.h"
#include "web/json_web.h"
#include "web/mesure_web.h"
#include "web/modele_web.h"

namespace {

using namespace tabrelle;

// The runner's screen, also the page's: the window's placement does not depend on the page.
constexpr EcranSysteme Ecran{15360, 11520};

web::MesureCanvas& Mesure() {
  static web::MesureCanvas mesure;
  return mesure;
}

std::unique_ptr<Calculatrice>& Calcul() {
  static std::unique_ptr<Calculatrice> calcul;
  return calcul;
}

// The last answer stays alive until the next call, for the page to copy it.
const char* Rend(std::string texte) {
  static std::string dernier;
  dernier = std::move(texte);
  return dernier.c_str();
}

const char* Modele() {
  return Rend(web::ModeleJson(*Calcul()));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tabrelle_disposition() {
  return Rend(web::DispositionJson());
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_demarre() {
  Calcul() = std::make_unique<Calculatrice>(Mesure(), Ecran);
  Calcul()->Form_Load();
  return Modele();
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_touche(int index) {
  Traite(*Calcul(), ClicTouche{index});
  return Modele();
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_label(int index) {
  Traite(*Calcul(), ClicLabel1{index});
  return Modele();
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_picture(int index) {
  Traite(*Calcul(), ClicPicture1{index});
  return Modele();
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_aide() {
  Traite(*Calcul(), ClicAide{});
  return Modele();
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_keyup(int code, int shift) {
  Traite(*Calcul(), RelacheClavier{code, shift});
  return Modele();
}

// "KeyCode Shift" for a browser key: KeyboardEvent.key and .code, and the modifier bits.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_traduit(const char* cle, const char* code, int bits) {
  const CodeTouche c = web::TraduitWeb(cle, code, bits);
  return Rend(std::to_string(c.KeyCode) + ' ' + std::to_string(c.Shift));
}

// The runner on a calculator of its own: {stdout, stderr, status}.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_run(const char* script) {
  Calculatrice calc(Mesure(), Ecran);
  calc.Form_Load();
  std::istringstream entree{std::string(script)};
  std::ostringstream sortie, erreurs;
  const int statut = ExecuteScript(calc, entree, sortie, erreurs);
  web::JsonWeb j;
  j.Objet().Cle("stdout").Valeur(std::string_view(sortie.str()));
  j.Cle("stderr").Valeur(std::string_view(erreurs.str())).Cle("status").Valeur(statut);
  j.FinObjet();
  return Rend(std::move(j).Resultat());
}

}  // extern "C"
