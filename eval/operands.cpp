// The tokens that make or change an operand: numbers and their exponent, π, Ans, the memory,
// the powers, and "=" in constant mode.
#include <cmath>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"
#include "numbers/affichage.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {

namespace evaluation {

Texte TexteNombre(double x) {
  Texte t = TextFromNumber(x);
  if (!t.empty() && t.front() == u' ') t.erase(0, 1);
  return t;
}

void SignaleErreur(Calculatrice& c, const Texte& message) {
  c.Erreur = true;
  c.ChaineDecimale = message;
  c.ChaineMantisse = message;
}

void EtapeChiffre(Balayage& b, char16_t jeton, char16_t suivi) {
  Calculatrice& c = b.c;
  const bool exposant = c.ExposantAttendu || c.SaisieExposant;
  const bool virgule = jeton == jeton::Virgule;
  const bool continue_ = EstChiffre(suivi) || suivi == jeton::Virgule;
  Balayage::Nombre& n = b.nombre;
  // The digit before, of the same number: SaisieNombre has only grown by this character since.
  const bool suite = n.position == b.position - 1 && n.exposant == exposant;
  if (!suite) n = {.tape = c.SaisieNombre.empty() || c.SaisieNombre == u"-"};
  // A typed number keeps its value when it grows by a comma or by a zero after its comma.
  const bool inchangee =
      suite && n.tape && n.chiffre && n.aJour && (virgule || (jeton == u'0' && n.virgule));
  n.position = b.position;
  n.exposant = exposant;
  n.virgule = n.virgule || virgule;
  n.chiffre = n.chiffre || !virgule;
  c.SaisieNombre.push_back(virgule ? u'.' : jeton);

  // Reading the whole number again at each digit would make a long number quadratic: it is
  // read only where its value can be seen.
  if (exposant) {
    // A digit of the exponent: the panel shows it as typed, and only the token after the
    // exponent uses its value.
    c.SaisieEnCours = false;
    c.SaisieExposant = true;
    if (!continue_) c.Valeur = LitValeur(c.SaisieNombre);
    return;
  }
  c.SaisieEnCours = true;
  // The same value again: its texts are written already, or wait to be.
  if (inchangee) return;
  // After its comma a typed number grows by less than 1: when that keeps it well inside both
  // writings, the texts of each digit would be replaced by those of the next.
  if (n.sansEffet && continue_) {
    n.aJour = false;
    return;
  }
  c.Valeur = LitValeur(c.SaisieNombre);
  n.aJour = true;
  const double a = std::fabs(c.Valeur);
  n.sansEffet = n.tape && n.virgule && SansEffetParticulier(c, a) && SansEffetParticulier(c, a + 1);
  EcritValeur(b);
}

void EtapeExposant(Balayage& b) {
  Calculatrice& c = b.c;
  EcritEnAttente(b);
  NoteValeursAffichees(c, ActualiseValeursaffichées(c.Valeur));
  // The mantissa label shows the mantissa in decimal writing while the exponent is typed.
  c.EcranMantisse().Caption = c.ChaineDecimale;
  c.MantisseSaisie = c.Valeur;
  c.SaisieNombre.clear();
  c.SaisieEnCours = false;
  c.SaisieExposant = false;
  c.ExposantAttendu = true;
}

void EtapeSigne(Balayage& b) {
  Calculatrice& c = b.c;
  if (!c.ExposantAttendu && !TrigonometrieEnAttente(c)) return;
  c.SaisieNombre = u"-";
  if (c.ExposantAttendu) c.SaisieExposant = true;
}

namespace {

// After the sign of a function's argument, π, Ans and RM stand for their opposite.
bool ApresSigne(const Calculatrice& c) {
  return c.SaisieNombre == u"-";
}

}  // namespace

void EtapePi(Balayage& b) {
  Calculatrice& c = b.c;
  // A number typed just before π multiplies it; the sign of a function's argument alone
  // negates it.
  const double k = c.SaisieNombre.empty() ? 1 : ApresSigne(c) ? -1 : LitValeur(c.SaisieNombre);
  c.SaisieEnCours = true;
  c.SaisieNombre = TexteNombre(c.Pi * k);
  c.Valeur = c.Pi * k;
  EcritValeur(b);
}

void EtapeAns(Balayage& b) {
  Calculatrice& c = b.c;
  c.Valeur = ApresSigne(c) ? -c.Reponse : c.Reponse;
  c.SaisieNombre = TexteNombre(c.Valeur);
  EcritValeur(b);
  c.SaisieEnCours = true;
}

// The memory's own texts are shown as they were stored, not written again.
void EtapeRappelMemoire(Balayage& b) {
  Calculatrice& c = b.c;
  if (ApresSigne(c)) {
    c.Valeur = -c.Memoire;
    c.SaisieNombre = TexteNombre(c.Valeur);
    EcritValeur(b);
    c.SaisieEnCours = true;
    return;
  }
  EcritEnAttente(b);
  c.Valeur = c.Memoire;
  c.SaisieNombre = TexteNombre(c.Memoire);
  c.ChaineDecimale = c.MemoireDecimale;
  c.ChaineMantisse = c.MemoireMantisse;
  c.ChaineExposant = c.MemoireExposant;
  c.SaisieEnCours = true;
}

void EtapeMin(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.SaisieExposant) FinitExposant(b);
  EcritEnAttente(b);
  c.MemoireDecimale = c.ChaineDecimale;
  c.MemoireMantisse = c.ChaineMantisse;
  c.MemoireExposant = c.ChaineExposant;
  c.Memoire = c.Valeur;
  c.IndicateurMemoire().Visible = c.Memoire != 0;
  c.SaisieEnCours = false;
}

void EtapeMPlus(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.SaisieExposant) FinitExposant(b);
  EcritEnAttente(b);
  c.Memoire = c.Valeur + c.Memoire;
  c.MemoireDecimale = NoteEcriture(c, EcritDoubleChaine(c.Memoire));
  c.MemoireMantisse = NoteEcriture(c, EcritScientDoubleChaine(c.Memoire));
  c.MemoireExposant = NoteEcriture(c, EcritExpDoubleChaine(c.Memoire));
  c.IndicateurMemoire().Visible = c.Memoire != 0;
  c.SaisieEnCours = false;
}

void EtapePuissance(Balayage& b, int exposant) {
  Calculatrice& c = b.c;
  const double v = exposant == 2 ? c.Valeur * c.Valeur : (c.Valeur * c.Valeur) * c.Valeur;
  c.SaisieEnCours = true;
  c.SaisieNombre = TexteNombre(v);
  c.Valeur = v;
  EcritValeur(b);
  b.etat = b.dernier && c.OperateurNiveau[c.Niveau] != '\0' ? EtatResultat::Partiel
                                                            : EtatResultat::Valeur;
}

void EtapeEgalConstant(Balayage& b) {
  Calculatrice& c = b.c;
  b.etat = EtatResultat::Resultat;
  const char16_t operation = c.Sequence.size() > 1 ? c.Sequence[1] : u'\0';
  bool ecrit = true;
  switch (operation) {
    case jeton::Multiplication:
      c.Valeur = c.Constante * c.Valeur;
      break;
    case jeton::Addition:
      c.Valeur = c.Constante + c.Valeur;
      break;
    case jeton::Division:
      // A zero constant fails in the prefix already; this holds for a sequence set from
      // outside the keys too.
      if (c.Constante == 0) {
        SignaleErreur(b, u"Division ??");
        ecrit = false;
      } else {
        c.Valeur = c.Valeur / c.Constante;
      }
      break;
    default:
      break;
  }
  if (ecrit) EcritValeur(b);
  c.SaisieEnCours = false;
  c.Reponse = c.Valeur;
}

}  // namespace evaluation

void Calculatrice::CalculerFinSaisieExposant() {
  Valeur = evaluation::AppliqueExposant(Valeur, MantisseSaisie);
  NoteValeursAffichees(*this, ActualiseValeursaffichées(Valeur));
  SaisieExposant = false;
}

}  // namespace tabrelle
