// The exact evaluation: the calculator's scan of the sequence, token by token, with the same
// levels, priorities, pending functions, typed numbers, memory and answer, over exact values.
// It reads only the sequence and where the calculation started, and is fed one token at a
// time, so that a sequence that grows by a token costs one step.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/etat_calcul.h"
#include "eval/valeur_exacte.h"
#include "platform/conversions.h"

namespace tabrelle {

// What an evaluation starts from besides its sequence, as the calculator holds it.
struct DepartExact {
  ValeurExacte Memoire, Reponse;
  bool ModeConstant = false;
  char16_t OperationConstante = 0;  // the second character of a constant sequence
  ValeurExacte Constante;
};

class EvaluationExacte {
 public:
  // The start is shared by the states of one calculation, which are copied as it goes.
  explicit EvaluationExacte(std::shared_ptr<const DepartExact> depart);

  // The step of the next token. Call only with the tokens the calculator scans: from the
  // fourth character of a sequence that begins with the constant prefix.
  void Jeton(char16_t t);

  // The value the result panel shows: the number being typed (with its exponent), or the
  // value the last token left.
  ValeurExacte Affichee() const;
  const ValeurExacte& Memoire() const { return memoire_; }
  const ValeurExacte& Reponse() const { return reponse_; }
  // The sequence opened a 16th level or closed one that was not open: the calculator stops
  // there with a message.
  bool Arretee() const { return arretee_; }

  // The entry flags, as the calculator's own evaluation leaves them.
  bool SaisieEnCours() const { return saisieEnCours_; }
  bool SaisieExposant() const { return saisieExposant_; }
  bool ExposantAttendu() const { return exposantAttendu_; }
  int Niveau() const { return static_cast<int>(niveaux_.size()) - 1; }

 private:
  struct Attente {
    int fonction;
    ValeurExacte facteur;
  };
  struct Niveau_ {
    ValeurExacte somme, produit{1};
    char operateur = '\0';
    std::vector<Attente> attentes;  // in the order of fonction::Index
  };
  // The text of the operand being entered: typed characters, or a value that π, Ans, RM or a
  // power put there.
  struct Saisie {
    Texte tapee;
    bool calculee = false;
    ValeurExacte valeur;
    static Saisie Tapee(Texte t) { return {std::move(t), false, ValeurExacte()}; }
    static Saisie Calculee(ValeurExacte v) { return {Texte(), true, std::move(v)}; }
    bool Vide() const { return !calculee && tapee.empty(); }
    bool SigneSeul() const { return !calculee && tapee == u"-"; }
  };

  ValeurExacte ValeurSaisie() const;
  void Resout();
  Niveau_& Courant() { return niveaux_.back(); }

  void Chiffre(char16_t t);
  void Exposant();
  void Signe();
  void Pi();
  void Ans();
  void RappelMemoire();
  void Min(bool ajoute);
  void Puissance(int exposant);
  void Fonction(int f);
  void Addition(char operateur);
  void Produit(char operateur);
  void Ouvrante();
  void Fermante();
  void Egal();
  void EgalConstant();

  void FinitExposant();
  void TermineOperande();
  void AppliqueFonctions();
  bool TrigonometrieEnAttente() const;
  void ReplieSomme();
  void ReplieProduit();

  std::shared_ptr<const DepartExact> depart_;
  ValeurExacte valeur_, mantisse_, memoire_, reponse_;
  bool valeurDeSaisie_ = false;  // valeur_ is to be read from the text being entered
  Saisie saisie_;
  bool saisieEnCours_ = false, exposantAttendu_ = false, saisieExposant_ = false;
  bool arretee_ = false;
  std::vector<Niveau_> niveaux_;  // the levels open, the calculation's own first
};

// The whole of `sequence`, from the first position the calculator scans.
EvaluationExacte EvalueExact(VueTexte sequence, const DepartExact& depart);
// The first position (0-based) of the sequence that the calculator scans.
std::size_t DebutScan(VueTexte sequence);

// The functions of the calculator over exact values, with their factor: √ is rational on the
// square of a rational; the angles in degrees give rational values only where Niven's theorem
// allows (sin 30° = 1/2, Acs 0,5 = 60°), and irrational ones elsewhere.
ValeurExacte FonctionExacte(int fonction, const ValeurExacte& x, const ValeurExacte& facteur);

}  // namespace tabrelle
