// The frame of the exact scan, its operators and its operands, step for step as the
// calculator's evaluation takes them (execute_sequence.cpp, operators.cpp, operands.cpp).
#include "eval/evaluation_exacte.h"

#include <algorithm>
#include <utility>

#include "core/sequence_format.h"

namespace tabrelle {

using Nature = ValeurExacte::Nature;

// Memory and answer are copied out of the shared start, since Min, M+ and "=" change them here
// while the start stays const for the other states that hold it. They are read through depart_,
// which is declared, and so initialised, before them.
EvaluationExacte::EvaluationExacte(std::shared_ptr<const DepartExact> depart)
    : depart_(std::move(depart)), memoire_(depart_->Memoire), reponse_(depart_->Reponse) {
  // Courant() reads the last level without a check, so one level must be open whenever a token is
  // stepped.
  niveaux_.emplace_back();
}

// The prefix constant counts from 1, as the calculator's own scan does, and the result is an index
// from 0.
std::size_t DebutScan(VueTexte sequence) {
  return !sequence.empty() && sequence.front() == jeton::Constante ? prefixe::DebutCalcul - 1 : 0;
}

EvaluationExacte EvalueExact(VueTexte sequence, const DepartExact& depart) {
  EvaluationExacte e(std::make_shared<const DepartExact>(depart));
  for (std::size_t i = DebutScan(sequence); i < sequence.size() && !e.Arretee(); ++i)
    e.Jeton(sequence[i]);
  return e;
}

// Reads the operand without changing the state. Typed text that cannot be read gives an unknown
// value, and a number too large for exact reading gives its own nature instead of a rounded value.
ValeurExacte EvaluationExacte::ValeurSaisie() const {
  if (saisie_.calculee) {
    // Digits typed after a value's text: the keys never write them.
    return saisie_.tapee.empty() ? saisie_.valeur : ValeurExacte::De(Nature::Inconnue);
  }
  Rationnel q;
  switch (LitRationnel(saisie_.tapee, ChiffresExactsMax, q)) {
    case Lecture::Lu:
      return ValeurExacte(std::move(q));
    case Lecture::TropGrand:
      return ValeurExacte::De(Nature::TropGrande);
    case Lecture::Invalide:
      break;
  }
  return ValeurExacte::De(Nature::Inconnue);
}

// Brings valeur_ up to date once after a run of digits. In an exponent it then holds the exponent
// alone, until FinitExposant combines it with the mantissa.
void EvaluationExacte::Resout() {
  if (!valeurDeSaisie_) return;
  valeur_ = ValeurSaisie();
  valeurDeSaisie_ = false;
}

// Works out a pending exponent on the side, without storing it, so the panel can be read between
// two tokens and the scan can still go on.
ValeurExacte EvaluationExacte::Affichee() const {
  if (exposantAttendu_ || saisieExposant_) {
    // The mantissa with the exponent typed so far.
    const ValeurExacte e = saisieExposant_ ? ValeurSaisie() : ValeurExacte();
    return AppliqueExposantExact(e, mantisse_);
  }
  if (saisieEnCours_) return saisie_.Vide() ? ValeurExacte() : ValeurSaisie();
  return valeurDeSaisie_ ? ValeurSaisie() : valeur_;
}

void EvaluationExacte::Jeton(char16_t t) {
  if (arretee_) return;
  const bool chiffre = EstChiffre(t) || t == jeton::Virgule;
  // Every step except a digit's may use valeur_, so the digits waiting in the text are read before
  // the dispatch.
  if (!chiffre) Resout();
  // With no entry open, as after an operator, the old operand text must go, or it would count as a
  // factor of the next π or function.
  if (!saisieEnCours_ && !saisieExposant_) saisie_ = Saisie{};
  switch (t) {
    case jeton::Ans:
      Ans();
      break;
    case jeton::Min:
      Min(false);
      break;
    case jeton::MPlus:
      Min(true);
      break;
    case jeton::RM:
      RappelMemoire();
      break;
    case jeton::Pi:
      Pi();
      break;
    case jeton::Carre:
      Puissance(2);
      break;
    case jeton::Cube:
      Puissance(3);
      break;
    case jeton::Exposant:
      Exposant();
      break;
    case jeton::Signe:
      Signe();
      break;
    case jeton::Addition:
      Addition('+');
      break;
    case jeton::Soustraction:
      Addition('-');
      break;
    case jeton::Multiplication:
      Produit('*');
      break;
    case jeton::Division:
      Produit('/');
      break;
    case jeton::Ouvrante:
      Ouvrante();
      break;
    case jeton::Fermante:
      Fermante();
      break;
    case jeton::Egal:
      if (depart_->ModeConstant)
        EgalConstant();
      else
        Egal();
      break;
    case jeton::Racine:
      Fonction(fonction::Racine);
      break;
    case jeton::Cosinus:
      Fonction(fonction::Cosinus);
      break;
    case jeton::Sinus:
      Fonction(fonction::Sinus);
      break;
    case jeton::Tangente:
      Fonction(fonction::Tangente);
      break;
    case jeton::Acos:
      Fonction(fonction::Acos);
      break;
    case jeton::Asin:
      Fonction(fonction::Asin);
      break;
    case jeton::Atan:
      Fonction(fonction::Atan);
      break;
    default:
      if (chiffre) Chiffre(t);  // any other character, the prefix's blanks, is skipped
  }
  // A lone "–" keeps the exponent awaited; its first digit ends the wait. For 2×10^–3 the text
  // goes from "-" to "-3", and the next operator makes the value 0.002.
  if (saisieExposant_ && exposantAttendu_ && !saisie_.Vide() && !saisie_.SigneSeul())
    exposantAttendu_ = false;
}

// ---- Operands ------------------------------------------------------------------------------

void EvaluationExacte::Chiffre(char16_t t) {
  saisie_.tapee.push_back(t == jeton::Virgule ? u'.' : t);
  if (exposantAttendu_ || saisieExposant_) {
    saisieEnCours_ = false;
    saisieExposant_ = true;
  } else {
    saisieEnCours_ = true;
  }
  // Read when something needs it: a long number is not read again at each digit.
  valeurDeSaisie_ = true;
}

void EvaluationExacte::Exposant() {
  // Jeton has just resolved the typed digits, so valeur_ is the complete mantissa.
  mantisse_ = valeur_;
  saisie_ = Saisie{};
  saisieEnCours_ = false;
  saisieExposant_ = false;
  exposantAttendu_ = true;
}

void EvaluationExacte::Signe() {
  if (!exposantAttendu_ && !TrigonometrieEnAttente()) return;
  saisie_ = Saisie::Tapee(u"-");
  // Without this flag Jeton would find no entry open at the next digit and clear the "-". For a
  // function's argument, Fonction has already left the entry open.
  if (exposantAttendu_) saisieExposant_ = true;
}

void EvaluationExacte::Pi() {
  // A number typed just before π multiplies it; the sign of a function's argument negates it.
  const ValeurExacte k = saisie_.Vide()        ? ValeurExacte(1)
                         : saisie_.SigneSeul() ? ValeurExacte(-1)
                                               : ValeurSaisie();
  valeur_ = k * ValeurExacte::De(Nature::Irrationnelle);
  saisieEnCours_ = true;
  saisie_ = Saisie::Calculee(valeur_);
}

void EvaluationExacte::Ans() {
  valeur_ = saisie_.SigneSeul() ? -reponse_ : reponse_;
  saisie_ = Saisie::Calculee(valeur_);
  saisieEnCours_ = true;
}

void EvaluationExacte::RappelMemoire() {
  valeur_ = saisie_.SigneSeul() ? -memoire_ : memoire_;
  saisie_ = Saisie::Calculee(valeur_);
  saisieEnCours_ = true;
}

void EvaluationExacte::Min(bool ajoute) {
  // For 5×10^3 valeur_ is still 3 here; the memory must receive 5000.
  if (saisieExposant_) FinitExposant();
  memoire_ = ajoute ? valeur_ + memoire_ : valeur_;
  saisieEnCours_ = false;
}

void EvaluationExacte::Puissance(int exposant) {
  // Functions waiting at the level are not applied yet, so √3² squares first and takes the root of
  // 9.
  valeur_ = exposant == 2 ? valeur_ * valeur_ : (valeur_ * valeur_) * valeur_;
  saisieEnCours_ = true;
  saisie_ = Saisie::Calculee(valeur_);
}

void EvaluationExacte::FinitExposant() {
  valeur_ = AppliqueExposantExact(valeur_, mantisse_);
  saisieExposant_ = false;
}

// ---- Functions -----------------------------------------------------------------------------

void EvaluationExacte::Fonction(int f) {
  // A number typed just before the token multiplies the result; the sign alone reads as 0.
  ValeurExacte facteur = saisie_.Vide() ? ValeurExacte(1) : ValeurSaisie();
  auto& attentes = Courant().attentes;
  // The list stays sorted by function index, with one entry for each function: the same function
  // again at this level replaces the factor.
  const auto place = std::find_if(attentes.begin(), attentes.end(),
                                  [f](const Attente& a) { return a.fonction >= f; });
  if (place != attentes.end() && place->fonction == f)
    place->facteur = std::move(facteur);
  else
    attentes.insert(place, Attente{f, std::move(facteur)});
  saisie_ = Saisie{};
  valeur_ = ValeurExacte();
  saisieEnCours_ = true;
}

// Functions apply in index order, not in the order typed, each to the result of the one before.
// Clearing the list keeps them from acting again on the next operand.
void EvaluationExacte::AppliqueFonctions() {
  auto& attentes = Courant().attentes;
  for (const Attente& a : attentes)
    valeur_ = FonctionExacte(a.fonction, valeur_, a.facteur);
  attentes.clear();
}

bool EvaluationExacte::TrigonometrieEnAttente() const {
  const auto& attentes = niveaux_.back().attentes;
  return std::any_of(attentes.begin(), attentes.end(),
                     [](const Attente& a) { return fonction::Trigonometrique(a.fonction); });
}

// ---- Operators -----------------------------------------------------------------------------

void EvaluationExacte::TermineOperande() {
  // The exponent comes first so that a function receives its whole argument: sin 3×10^1 is the
  // sine of 30, not of 1.
  if (saisieExposant_) FinitExposant();
  AppliqueFonctions();
}

// Closes the current term into the sum. In 2+3×4 the sum is 2, the product 3 and the operator '*',
// so 4 makes the product 12 and the sum 14.
void EvaluationExacte::ReplieSomme() {
  Niveau_& n = Courant();
  switch (n.operateur) {
    case '-':
      n.somme = n.somme - valeur_;
      break;
    case '*':
      n.produit = n.produit * valeur_;
      n.somme = n.somme + n.produit;
      break;
    case '/':
      n.produit = n.produit / valeur_;
      n.somme = n.somme + n.produit;
      break;
    default:
      n.somme = n.somme + valeur_;
  }
}

void EvaluationExacte::ReplieProduit() {
  Niveau_& n = Courant();
  switch (n.operateur) {
    case '-':
      // The minus moves into the product because '*' or '/' is about to replace it as the
      // operator. In 2–3×4 the product becomes -3, then -12, and the sum ends at -10.
      n.produit = -n.produit * valeur_;
      break;
    case '/':
      n.produit = n.produit / valeur_;
      break;
    default:
      n.produit = n.produit * valeur_;
  }
}

void EvaluationExacte::Addition(char operateur) {
  TermineOperande();
  Niveau_& n = Courant();
  const char attente = n.operateur;
  ReplieSomme();
  saisieEnCours_ = false;
  // After a product the panel shows the term just completed, not the sum.
  valeur_ = attente == '*' || attente == '/' ? n.produit : n.somme;
  // The next term needs a neutral product, since ReplieProduit multiplies into it even after "+"
  // or "–".
  n.produit = 1;
  n.operateur = operateur;
  saisie_ = Saisie{};
}

// Leaves the sum untouched: the product is added only when "+", "–", a closing parenthesis or "="
// ends the term.
void EvaluationExacte::Produit(char operateur) {
  TermineOperande();
  ReplieProduit();
  Niveau_& n = Courant();
  valeur_ = n.produit;
  saisieEnCours_ = false;
  n.operateur = operateur;
  saisie_ = Saisie{};
}

void EvaluationExacte::Ouvrante() {
  if (Niveau() >= NiveauMax) {
    arretee_ = true;
    return;
  }
  // The enclosing level keeps its operator and its waiting functions, which act on the parenthesis
  // as a whole once it is closed.
  niveaux_.emplace_back();
  valeur_ = ValeurExacte();
  saisie_ = Saisie{};
  saisieEnCours_ = true;
}

void EvaluationExacte::Fermante() {
  if (Niveau() == 0) {
    arretee_ = true;
    return;
  }
  TermineOperande();
  ReplieSomme();
  saisieEnCours_ = false;
  saisie_ = Saisie{};
  // The parenthesis becomes the operand of the enclosing level.
  valeur_ = Courant().somme;
  niveaux_.pop_back();
}

void EvaluationExacte::Egal() {
  if (saisieExposant_) FinitExposant();
  // Every level still open is closed in turn.
  while (!niveaux_.empty()) {
    // Each level applies its own functions to the value handed out by the level inside it. For
    // 2×(3+4 the inner level gives 7, and the outer one then gives 14.
    AppliqueFonctions();
    ReplieSomme();
    valeur_ = Courant().somme;
    niveaux_.pop_back();
  }
  // Only Min and M+ may follow; what goes on after them starts from the result alone.
  niveaux_.emplace_back();
  saisieEnCours_ = false;
  reponse_ = valeur_;
}

// The constant is the left operand of × and +, but the divisor for ÷: with a constant of 4, 12
// gives 3. With another operation the value becomes the answer unchanged.
void EvaluationExacte::EgalConstant() {
  switch (depart_->OperationConstante) {
    case jeton::Multiplication:
      valeur_ = depart_->Constante * valeur_;
      break;
    case jeton::Addition:
      valeur_ = depart_->Constante + valeur_;
      break;
    case jeton::Division:
      valeur_ = valeur_ / depart_->Constante;
      break;
    default:
      break;
  }
  saisieEnCours_ = false;
  reponse_ = valeur_;
}

}  // namespace tabrelle
