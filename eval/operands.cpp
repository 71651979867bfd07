// The tokens that make or change an operand: numbers and their exponent, π, Ans, the memory,
// the powers, and "=" in constant mode.
#include <cmath>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {

namespace evaluation {

namespace {

bool ContinueNombre(char16_t t) {
  return (t >= u'0' && t <= u'9') || t == jeton::Virgule;
}

}  // namespace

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
  c.SaisieNombre.push_back(jeton == jeton::Virgule ? u'.' : jeton);
  if (c.ExposantAttendu || c.SaisieExposant) {
    // A digit of the exponent: the panel shows it as typed.
    c.SaisieEnCours = false;
    c.SaisieExposant = true;
    c.Valeur = LitValeur(c.SaisieNombre);
    return;
  }
  c.SaisieEnCours = true;
  // The next digit of the same number replaces the value and its texts: reading the number
  // only at its last digit keeps a long number linear.
  if (ContinueNombre(suivi)) return;
  c.Valeur = LitValeur(c.SaisieNombre);
  c.ActualiseValeursaffichées();
}

void EtapeExposant(Balayage& b) {
  Calculatrice& c = b.c;
  c.ActualiseValeursaffichées();
  // The mantissa label shows the mantissa in decimal writing while the exponent is typed.
  c.LblEcran[1].Caption = c.ChaineDecimale;
  c.MantisseSaisie = c.Valeur;
  c.SaisieNombre.clear();
  c.SaisieEnCours = false;
  c.SaisieExposant = false;
  c.ExposantAttendu = true;
}

void EtapeSigne(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.ExposantAttendu) {
    c.SaisieNombre.assign(1, u'-');  // not = u"-": GCC 12 -O3 warns falsely (-Wrestrict)
    c.SaisieExposant = true;
  } else if (TrigonometrieEnAttente(c)) {
    c.SaisieNombre.assign(1, u'-');  // not = u"-": GCC 12 -O3 warns falsely (-Wrestrict)
  }
}

void EtapePi(Balayage& b) {
  Calculatrice& c = b.c;
  // A number typed just before π multiplies it.
  const double k = c.SaisieNombre.empty() ? 1 : LitValeur(c.SaisieNombre);
  c.SaisieEnCours = true;
  c.SaisieNombre = TexteNombre(c.Pi * k);
  c.Valeur = c.Pi * k;
  c.ActualiseValeursaffichées();
}

void EtapeAns(Balayage& b) {
  Calculatrice& c = b.c;
  c.Valeur = c.Reponse;
  c.SaisieNombre = TexteNombre(c.Reponse);
  c.ActualiseValeursaffichées();
  c.SaisieEnCours = true;
}

// The memory's own texts are shown as they were stored, not written again.
void EtapeRappelMemoire(Balayage& b) {
  Calculatrice& c = b.c;
  c.Valeur = c.Memoire;
  c.SaisieNombre = TexteNombre(c.Memoire);
  c.ChaineDecimale = c.MemoireDecimale;
  c.ChaineMantisse = c.MemoireMantisse;
  c.ChaineExposant = c.MemoireExposant;
  c.SaisieEnCours = true;
}

void EtapeMin(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.SaisieExposant) c.CalculerFinSaisieExposant();
  c.MemoireDecimale = c.ChaineDecimale;
  c.MemoireMantisse = c.ChaineMantisse;
  c.MemoireExposant = c.ChaineExposant;
  c.Memoire = c.Valeur;
  c.Label1[1].Visible = c.Memoire != 0;
  c.SaisieEnCours = false;
}

void EtapeMPlus(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.SaisieExposant) c.CalculerFinSaisieExposant();
  c.Memoire = c.Valeur + c.Memoire;
  c.MemoireDecimale = c.EcritDoubleChaine(c.Memoire);
  c.MemoireMantisse = c.EcritScientDoubleChaine(c.Memoire);
  c.MemoireExposant = c.EcritExpDoubleChaine(c.Memoire);
  c.Label1[1].Visible = c.Memoire != 0;
  c.SaisieEnCours = false;
}

void EtapePuissance(Balayage& b, int exposant) {
  Calculatrice& c = b.c;
  const double v = exposant == 2 ? c.Valeur * c.Valeur : (c.Valeur * c.Valeur) * c.Valeur;
  c.SaisieEnCours = true;
  c.SaisieNombre = TexteNombre(v);
  c.Valeur = v;
  c.ActualiseValeursaffichées();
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
        SignaleErreur(c, u"Division ??");
        ecrit = false;
      } else {
        c.Valeur = c.Valeur / c.Constante;
      }
      break;
    default:
      break;
  }
  if (ecrit) c.ActualiseValeursaffichées();
  c.SaisieEnCours = false;
  c.Reponse = c.Valeur;
}

}  // namespace evaluation

void Calculatrice::CalculerFinSaisieExposant() {
  // The power first, then the mantissa.
  Valeur = std::pow(10.0, Valeur) * MantisseSaisie;
  ActualiseValeursaffichées();
  SaisieExposant = false;
}

}  // namespace tabrelle
