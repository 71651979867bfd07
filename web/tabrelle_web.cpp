// The page's way into the logic: plain C functions taking and returning UTF-8 strings. Each
// event returns the model of the controls as JSON, which the page paints.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "platform/clavier_azerty.h"
#include "platform/conversions.h"
#include "platform/mesure_table.h"
#include "runner/commands.h"
#include "ui/collage.h"
#include "ui/confort.h"
#include "ui/copie_tableur.h"
#include "ui/evenement.h"
#include "ui/historique.h"
#include "ui/indices.h"
#include "ui/parole.h"
#include "web/clavier_web.h"
#include "web/json_web.h"
#include "web/modele_web.h"

namespace {

using namespace tabrelle;

// The runner's screen, also the page's: the window's placement does not depend on the page.
constexpr EcranSysteme Ecran{15360, 11520};

const MesureTable& Mesure() {
  static const MesureTable mesure;
  return mesure;
}

std::unique_ptr<Calculatrice>& Calcul() {
  static std::unique_ptr<Calculatrice> calcul;
  return calcul;
}

// What the page keeps around the calculator, as the window does.
struct Autour {
  Historique historique;
  SuiviIndice suiviIndice;  // which hint stands, by the window's own rule
  Texte indice;
  Texte copieTableur;  // the text of the last Ctrl+Shift+C
  unsigned copiesTableur = 0;
  bool historiqueVisible = false;
  // What a screen reader heard last, and what to say after the present event.
  std::optional<parole::Releve> entendu;
  std::vector<Texte> annonces;
};

Autour& Page() {
  static Autour page;
  return page;
}

// The last answer stays alive until the next call, for the page to copy it.
const char* Rend(std::string texte) {
  static std::string dernier;
  dernier = std::move(texte);
  return dernier.c_str();
}

const char* Modele() {
  Autour& a = Page();
  a.historique.Observe(*Calcul());
  parole::Releve apres = parole::Observe(*Calcul());
  if (a.entendu)
    for (Texte& t : parole::Annonces(*a.entendu, apres, *Calcul()))
      a.annonces.push_back(std::move(t));
  a.entendu = std::move(apres);
  const std::optional<Texte> indice = a.suiviIndice.Apres(*Calcul());
  if (indice) a.indice = *indice;
  // The history's lines go to the page only while it shows them, not with every key.
  web::Extras e{a.historiqueVisible ? &a.historique : nullptr,
                a.indice,
                indice && !indice->empty(),
                a.copieTableur,
                a.copiesTableur,
                std::move(a.annonces)};
  a.annonces.clear();
  return Rend(web::ModeleJson(*Calcul(), e));
}

const char* Applique(const Evenement& e) {
  Traite(*Calcul(), e);
  return Modele();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tabrelle_disposition() {
  return Rend(web::DispositionJson());
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_demarre() {
  Calcul() = std::make_unique<Calculatrice>(Mesure(), Ecran);
  Page() = Autour{};
  Calcul()->Form_Load();
  return Modele();
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_touche(int index) {
  return Applique(ClicTouche{index});
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_label(int index) {
  return Applique(ClicLabel1{index});
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_picture(int index) {
  return Applique(ClicPicture1{index});
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_aide() {
  return Applique(ClicAide{});
}

EMSCRIPTEN_KEEPALIVE const char* tabrelle_keyup(int code, int shift) {
  // The window's own shortcuts never reach the keyboard table; those a page has are done here,
  // the paste by the page's paste event.
  if (const auto action = confort::RaccourciConfort(code, shift)) {
    if (*action == confort::Action::CopieTableur) {
      Page().copieTableur = TexteTableur(*Calcul());
      ++Page().copiesTableur;
    } else if (*action == confort::Action::Historique) {
      Page().historiqueVisible = !Page().historiqueVisible;
    }
    return Modele();
  }
  // F2 reads the whole calculation, as the window does.
  if (parole::DemandeLectureCalcul(code, shift))
    Page().annonces.push_back(parole::Calcul(*Calcul()));
  return Applique(RelacheClavier{code, shift});
}

// The text of a paste, typed as keys up to the first one refused.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_colle(const char* texte) {
  const ResultatCollage r = Colle(*Calcul(), DepuisUtf8(texte));
  Page().suiviIndice.NoteCollage(IndiceCollage(r, *Calcul()), *Calcul());
  return Modele();
}

// "KeyCode Shift Page" for a browser key (KeyboardEvent.key and .code, the modifier bits);
// Page is 1 when the key is the calculator's rather than the browser's: every key without
// Ctrl, and the shortcuts with Ctrl that the page has besides the copy and the paste.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_traduit(const char* cle, const char* code, int bits) {
  const CodeTouche c = web::TraduitWeb(cle, code, bits);
  const auto action = confort::RaccourciConfort(c.KeyCode, c.Shift);
  const bool page = (bits & BitCtrl) == 0 || c.KeyCode == CodeToucheNommee(ToucheNommee::F1) ||
                    action == confort::Action::CopieTableur ||
                    action == confort::Action::Historique;
  return Rend(std::to_string(c.KeyCode) + ' ' + std::to_string(c.Shift) + (page ? " 1" : " 0"));
}

// The runner on a calculator of its own, on `longueur` bytes as they are (a NUL or invalid
// UTF-8 included, as on standard input): {stdout, stderr, status}.
EMSCRIPTEN_KEEPALIVE const char* tabrelle_run(const char* script, int longueur) {
  SeanceScript seance(Mesure(), Ecran);
  std::istringstream entree{std::string(script, static_cast<std::size_t>(longueur))};
  std::ostringstream sortie, erreurs;
  const int statut = ExecuteScript(seance, entree, sortie, erreurs);
  web::JsonWeb j;
  j.Objet().Cle("stdout").Valeur(std::string_view(sortie.str()));
  j.Cle("stderr").Valeur(std::string_view(erreurs.str())).Cle("status").Valeur(statut);
  j.FinObjet();
  return Rend(std::move(j).Resultat());
}

}  // extern "C"
