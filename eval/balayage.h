// The scan of one evaluation, shared by the files of the evaluator: the position of the token
// being evaluated, the colour state that the operators, the powers and "=" leave, the display
// texts still to be written and the number whose digits are being read.
#pragma once

#include <cmath>
#include <cstddef>

#include "core/calculatrice.h"

namespace tabrelle::evaluation {

enum class EtatResultat { Valeur, Partiel, Resultat };

struct Balayage {
  explicit Balayage(Calculatrice& calc) : c(calc) {}

  Calculatrice& c;
  int position = 0;      // 1-based position of the token being evaluated
  bool dernier = false;  // the token is the last character of the sequence
  EtatResultat etat = EtatResultat::Valeur;
  // Whole-sequence facts the colour of × and ÷ depends on, found once per evaluation so that
  // the scan stays linear.
  bool soustractionApresDebut = false;  // the first "–" stands after position 1
  bool contientAddition = false;
  // The display texts of this value are still to be written (ecriture.cpp).
  bool texteEnAttente = false;
  bool seulSigne = false;  // its texts have been replaced since; it owes only the sign
  double valeurEnAttente = 0;
  // The number whose digits are being scanned (operands.cpp).
  struct Nombre {
    int position = -1;      // of its last digit or comma; none yet
    bool exposant = false;  // the digits are those of an exponent
    bool tape = false;      // only typed characters, after an optional sign
    bool virgule = false;
    bool chiffre = false;    // it has a digit
    bool aJour = true;       // Valeur is its value
    bool sansEffet = false;  // its next digits cannot take it to a special writing
  } nombre;
};

// Evaluates c.Sequence from its first token without drawing anything: the memory and answer
// brought back to where the calculation started, the reset, the scan and the colour of the
// result. ExécuteSéquence draws afterwards. The sequence must not be empty.
void Evalue(Calculatrice& c);

// ---- ecriture.cpp --------------------------------------------------------------------------
// Both writers take their plain path for x: its writing leaves only the texts and the sign.
bool SansEffetParticulier(const Calculatrice& c, double x);
// ActualiseValeursaffichées for the scan: the texts of Valeur, written now or when needed.
void EcritValeur(Balayage& b);
// Writes what waits; called before anything that reads or replaces the texts, and at the end.
void EcritEnAttente(Balayage& b);
// The scan is about to write the three texts itself: what waits owes only its sign.
void TextesRemplaces(Balayage& b);
// CalculerFinSaisieExposant through EcritValeur.
void FinitExposant(Balayage& b);
// Writes an error message where the result panel shows it, after what waits.
void SignaleErreur(Balayage& b, const Texte& message);

// ---- operators.cpp -------------------------------------------------------------------------
void EtapeAddition(Balayage& b, char operateur);  // "+" and "–" ('+' or '-')
void EtapeProduit(Balayage& b, char operateur);   // "×" and "/" ('*' or '/')
void EtapeOuvrante(Balayage& b);
void EtapeFermante(Balayage& b);
void EtapeEgal(Balayage& b);
// Ends the evaluation on a sequence that the levels cannot hold.
void ArreteSurErreur(Balayage& b, const Texte& message);

// ---- operands.cpp --------------------------------------------------------------------------
// `suivi` is the character after the token, or 0 at the end of the sequence.
void EtapeChiffre(Balayage& b, char16_t jeton, char16_t suivi);
void EtapeExposant(Balayage& b);
void EtapeSigne(Balayage& b);
void EtapePi(Balayage& b);
void EtapeAns(Balayage& b);
void EtapeRappelMemoire(Balayage& b);
void EtapeMin(Balayage& b);
void EtapeMPlus(Balayage& b);
void EtapePuissance(Balayage& b, int exposant);
void EtapeEgalConstant(Balayage& b);

// The typed number: the power of ten first, then the mantissa.
inline double AppliqueExposant(double exposant, double mantisse) {
  return std::pow(10.0, exposant) * mantisse;
}

// The plain text of a double, without the blank in front of positive values.
Texte TexteNombre(double x);

// Writes an error message where the result panel shows it; the procedures of the functions
// use it directly.
void SignaleErreur(Calculatrice& c, const Texte& message);

// ---- functions.cpp -------------------------------------------------------------------------
// The step of a function token; false when `jeton` is not one.
bool EtapeFonction(Balayage& b, char16_t jeton);
// Applies, at the current level, every function whose argument has now ended.
void AppliqueFonctionsEnAttente(Balayage& b);
// Cosine, sine, tangent or one of their inverses waits at the current level.
bool TrigonometrieEnAttente(const Calculatrice& c);

}  // namespace tabrelle::evaluation
