// The display texts of Valeur during the scan.
//
// Writing them is most of the cost of an evaluation, and nearly every text written is replaced
// by the next token. A value well inside the range that both writings show leaves nothing but
// its three texts and the approximation sign, and the next such value replaces all of it; so
// its writing waits until something reads the texts, writes them otherwise, or the scan ends.
// Every other value is written at once, after what waits, so the side effects keep their
// order. Texts written directly (a function's "0") leave the waiting value owing only its sign.
#include <cmath>

#include "core/calculatrice.h"
#include "eval/balayage.h"
#include "numbers/affichage.h"

namespace tabrelle::evaluation {

// Inside the decimal and scientific ranges with a margin, so that neither writer takes one of
// its special paths (too large, too small, out of range) which keep the sign or raise Erreur.
bool SansEffetParticulier(const Calculatrice& c, double x) {
  const double a = std::fabs(x);
  if (!std::isfinite(x)) return false;
  return c.ModeScientifique() ? a >= 1e-99 && a <= 1e99 : a >= 1e-7 && a <= 99999999;
}

void EcritEnAttente(Balayage& b) {
  if (!b.texteEnAttente) return;
  b.texteEnAttente = false;
  // Texts written since stay; the writing then only owes its approximation sign.
  if (b.seulSigne)
    NoteDrapeaux(b.c, ActualiseValeursaffichées(b.valeurEnAttente));
  else
    NoteValeursAffichees(b.c, ActualiseValeursaffichées(b.valeurEnAttente));
}

void TextesRemplaces(Balayage& b) {
  if (b.texteEnAttente) b.seulSigne = true;
}

void EcritValeur(Balayage& b) {
  Calculatrice& c = b.c;
  if (SansEffetParticulier(c, c.Valeur)) {
    b.texteEnAttente = true;
    b.seulSigne = false;
    b.valeurEnAttente = c.Valeur;
    return;
  }
  EcritEnAttente(b);
  NoteValeursAffichees(c, ActualiseValeursaffichées(c.Valeur));
}

// CalculerFinSaisieExposant, with the scan's writing.
void FinitExposant(Balayage& b) {
  Calculatrice& c = b.c;
  c.Valeur = AppliqueExposant(c.Valeur, c.MantisseSaisie);
  EcritValeur(b);
  c.SaisieExposant = false;
}

void SignaleErreur(Balayage& b, const Texte& message) {
  EcritEnAttente(b);
  SignaleErreur(b.c, message);
}

}  // namespace tabrelle::evaluation
