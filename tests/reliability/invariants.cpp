/*
 * Lists broken rules as text, from one calculator state, from two calculators side by side, or
 * from the states around an action. Differences walks the field lists that the state classes
 * publish and hands each pair of values to a Comparaison, which appends to the caller's list.
 * VerifieReevaluation builds on it with two copies, one redrawn and one evaluated again. A
 * Verificateur needs Avant before the action and Apres after it, because Apres judges the new
 * state by what Avant stored. Its signePerime_ flag outlives that pair and carries over to later
 * actions.
 */
#include "tests/reliability/invariants.h"

#include <array>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "core/sequence_format.h"
#include "numbers/lit_valeur.h"
#include "platform/conversions.h"
#include "ui/keyboard.h"
#include "ui/layout.h"

namespace tabrelle::fiabilite {

namespace {

// VerifieEtat accepts only these whole texts as the mantissa of a calculator in error, so a new
// message has to be added here or each state that shows it is reported.
constexpr std::array<std::u16string_view, 5> MessagesErreur{
    u"Division ??", u"racine ??", u"tangente ??", u"angle ??", u"Affichage ??"};

// EffetRelache and Avant both except this code from the rule that a key release with the help open
// only closes it.
constexpr int CodeShift = 16;

template <typename E>
const E* Est(const Action& action) {
  return std::get_if<E>(&action.evenement);
}

// Keeps the last 80 units, because a sequence may hold thousands of tokens: of 100 units the first
// 20 are dropped and the quotation opens with "...".
std::string Cite(const Texte& t) {
  constexpr std::size_t Max = 80;
  std::string s = VersUtf8(t.size() > Max ? t.substr(t.size() - Max) : t);
  return (t.size() > Max ? "\"..." : "\"") + s + "\"";
}

// Seventeen significant digits tell any two different finite doubles apart, so a breach never
// prints the same number twice. The longest result takes 24 characters and fits the buffer.
std::string Nombre(double x) {
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.17g", x);
  return tampon;
}

// Comparing bits separates 0.0 from -0.0, which == would call equal. The second test accepts two
// NaNs with different bits, which == would call different.
bool MemeDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

// Keeps a reference to the caller's list, so that list must outlive it.
class Comparaison {
 public:
  explicit Comparaison(Ecarts& ecarts) : ecarts_(ecarts) {}

  void Double(const char* nom, double a, double b) {
    if (!MemeDouble(a, b))
      ecarts_.push_back(std::string(nom) + ": " + Nombre(a) + " / " + Nombre(b));
  }
  void Texte(const char* nom, const tabrelle::Texte& a, const tabrelle::Texte& b) {
    if (a != b) ecarts_.push_back(std::string(nom) + ": " + Cite(a) + " / " + Cite(b));
  }
  template <typename T>
  void Entier(const char* nom, T a, T b) {
    if (a != b)
      ecarts_.push_back(std::string(nom) + ": " + std::to_string(a) + " / " + std::to_string(b));
  }
  template <typename T>
  void Controle(const char* nom, const T& a, const T& b) {
    if (!(a == b)) ecarts_.push_back(std::string(nom) + " differs");
  }

  // By the value's type: doubles bit for bit, texts quoted, the rest as numbers.
  void Valeur(const std::string& nom, double a, double b) { Double(nom.c_str(), a, b); }
  void Valeur(const std::string& nom, const tabrelle::Texte& a, const tabrelle::Texte& b) {
    Texte(nom.c_str(), a, b);
  }
  // An int or a bool lands here because an exact template match beats a conversion to double. For
  // a double or a Texte the plain overloads match equally well and are preferred to the template.
  template <typename T>
  void Valeur(const std::string& nom, T a, T b) {
    Entier(nom.c_str(), a, b);
  }

  // A control, or each of an array of them as Nom(i); a label's caption is quoted.
  void Controles(const std::string& nom, const tabrelle::Texte& a, const tabrelle::Texte& b) {
    Texte(nom.c_str(), a, b);
  }
  template <typename T>
  void Controles(const std::string& nom, const T& a, const T& b) {
    // The caption is compared first so that a changed label shows both texts; Controle below can
    // only say that something differs.
    if constexpr (requires { a.Caption; }) Texte(nom.c_str(), a.Caption, b.Caption);
    Controle(nom.c_str(), a, b);
  }
  // More specialized than the overload above, so arrays come here, and each element then picks its
  // own overload by type.
  template <typename T, std::size_t N>
  void Controles(const std::string& nom, const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
      Controles(nom + "(" + std::to_string(i) + ")", a[i], b[i]);
  }

 private:
  Ecarts& ecarts_;
};

bool EstMessageErreur(const Texte& t) {
  for (auto m : MessagesErreur)
    if (t == m) return true;
  return false;
}

// What a key release does, as the keyboard table says; nothing while it closes the help.
std::optional<clavier::Effet> EffetRelache(const Calculatrice& c, const Action& action) {
  const auto* relache = Est<RelacheClavier>(action);
  if (!relache) return std::nullopt;
  if (c.AideOuverte() && relache->KeyCode != CodeShift) return std::nullopt;
  // The answer depends on the scroll keys and the writing as they stand in c, so c must be the
  // calculator before the action is applied.
  return clavier::Raccourci(
      relache->KeyCode, relache->Shift,
      {c.DefileArriereVisible(), c.DefileAvantVisible(), c.ModeScientifique()});
}

}  // namespace

// Each check appends its breach and goes on, so one call can report several; only the token loop
// stops at its first.
Ecarts VerifieEtat(const Calculatrice& c, bool toutLeTexte) {
  Ecarts e;
  const Texte& s = c.Sequence;
  if (c.Niveau < 0 || c.Niveau > NiveauMax)
    e.push_back("Niveau " + std::to_string(c.Niveau) + " outside 0.." + std::to_string(NiveauMax));
  // Positions count from 1, and the start may stand one past the longest sequence: with 32 767
  // tokens, up to 32 768. The bound does not follow the current length.
  if (c.DebutAffichage < 1 || c.DebutAffichage > static_cast<int>(LongueurMaxSequence) + 1)
    e.push_back("DebutAffichage " + std::to_string(c.DebutAffichage) + " out of range");
  if (s.size() > LongueurMaxSequence)
    e.push_back("Sequence of " + std::to_string(s.size()) + " tokens");
  const bool prefixe = !s.empty() && s.front() == jeton::Constante;
  if (c.ModeConstant != prefixe)
    e.push_back(std::string("ModeConstant ") + (c.ModeConstant ? "true" : "false") + " with " +
                Cite(s));
  // Stays 0 when no known prefix matches, and then the loop below reports any blank. In "K/
  // 1/r–9×" the blank at index 2 falls inside the prefix and is accepted.
  std::size_t finPrefixe = 0;
  if (prefixe) {
    for (auto p : {prefixe::Multiplication, prefixe::Addition, prefixe::Division})
      if (std::u16string_view(s).starts_with(p)) finPrefixe = p.size();
    if (finPrefixe == 0) e.push_back("unknown constant prefix in " + Cite(s));
  }

  // The tokens one by one, in one pass: the alphabet, "K" only at the head, blanks only in
  // the prefix.
  static const std::bitset<65536> Alphabet = [] {
    // One bit for each char16_t value, so test() cannot go out of range. The set is built at the
    // first call and kept for the later ones.
    std::bitset<65536> b;
    for (char16_t t : AlphabetSequence)
      b.set(t);
    return b;
  }();
  for (std::size_t i = 0; toutLeTexte && i < s.size(); ++i) {
    const char16_t t = s[i];
    if (!Alphabet.test(t)) {
      e.push_back("token U+" + std::to_string(t) + " at " + std::to_string(i + 1) + " in " +
                  Cite(s));
      break;
    }
    if (t == jeton::Constante && i > 0) {
      e.push_back("\"K\" inside " + Cite(s));
      break;
    }
    if (t == jeton::Blanc && i >= finPrefixe) {
      e.push_back("blank outside the constant prefix in " + Cite(s));
      break;
    }
  }

  // Checked one way only: an error needs a known message, but a message without Erreur is not
  // reported here.
  if (c.Erreur && !EstMessageErreur(c.ChaineMantisse))
    e.push_back("Erreur with ChaineMantisse " + Cite(c.ChaineMantisse));

  // A computed value is written to eight digits: its texts read back to it within a unit of
  // the eighth digit. The texts of a number being typed are written only when shown.
  const double v = c.Valeur;
  const bool calcule = !c.Erreur && !c.SaisieEnCours && !c.ExposantAttendu && !c.SaisieExposant;
  if (calcule && std::isfinite(v)) {
    // The margin is relative, about 2.5 for 12345678, and shrinks to nothing near zero. The
    // decimal check therefore adds 1e-7: for 1e-9, a decimal text that reads 0 still passes.
    const double marge = 2e-7 * std::fabs(v);
    if (c.ChaineDecimale == u"Affichage ??") {
      // From 99999999.5 a value rounds to nine digits. With the margin taken off, the message is
      // accepted from about 99999979.5 upwards and reported below that.
      if (std::fabs(v) < 99999999.5 - marge)
        e.push_back("ChaineDecimale \"Affichage ??\" for " + Nombre(v));
    } else if (std::fabs(LitValeur(c.ChaineDecimale) - v) > marge + 1e-7) {
      e.push_back("ChaineDecimale " + Cite(c.ChaineDecimale) + " for " + Nombre(v));
    }
    const double scientifique =
        LitValeur(c.ChaineMantisse) * std::pow(10.0, LitValeur(c.ChaineExposant));
    // Written as a negation so that a NaN is reported too, such as zero times an infinite power of
    // ten; a plain "greater than" would let it pass.
    if (!(std::fabs(scientifique - v) <= marge))
      e.push_back("ChaineMantisse " + Cite(c.ChaineMantisse) + " ×10^" + Cite(c.ChaineExposant) +
                  " for " + Nombre(v));
  }

  // A finished calculation: its value is the answer, shown in the colour of a result.
  if (!s.empty() && s.back() == jeton::Egal) {
    if (!c.Erreur && !MemeDouble(c.Reponse, v))
      e.push_back("Reponse " + Nombre(c.Reponse) + " after \"=\" with Valeur " + Nombre(v));
    for (const Etiquette& l : c.LblEcran)
      if (l.ForeColor != disposition::CouleurResultat) {
        e.push_back("a result label not in the colour of a result after \"=\"");
        break;
      }
  }

  // The controls that follow the state.
  const bool scientifique = c.ModeScientifique();
  // Label 0 belongs to decimal writing and label 1 to scientific writing, so exactly one of the
  // two must be visible.
  if (c.LblEcran[0].Visible == scientifique || c.LblEcran[1].Visible != scientifique)
    e.push_back("the mantissa labels do not show the writing in force");
  if (c.LibelleMode().Tag != (scientifique ? u"1" : u"0"))
    e.push_back("the mode label's tag " + Cite(c.LibelleMode().Tag) + " is not the writing");
  if (c.EcranDecimal().Alignment != (c.ResultatAffiche() ? 1 : 0))
    e.push_back("the decimal label's alignment does not show whether a result stands");
  if (c.Touche[touche::Exposant].Visible != scientifique)
    e.push_back("the ×10^ key does not follow the writing");
  if (c.Touche[touche::DefileArriere].Visible != c.Touche[touche::DefileAvant].Visible)
    e.push_back("one scroll key shown alone");
  if (c.Touche[touche::DefileArriere].Tag != u"0" || c.Touche[touche::DefileAvant].Tag != u"0")
    e.push_back("a scroll tag left at " +
                Cite(c.Touche[touche::DefileArriere].Tag + c.Touche[touche::DefileAvant].Tag));
  // A memory of -0.0 counts as empty, since it compares equal to 0.
  if (c.Label1[1].Visible != (c.Memoire != 0))
    e.push_back("memory indicator " + std::string(c.Label1[1].Visible ? "shown" : "hidden") +
                " with Memoire " + Nombre(c.Memoire));
  return e;
}

// Each list calls the lambda with a name and a pointer to member, and the member's type picks the
// overload. A field added to a list is thus compared with no change here. In each line the value
// from a stands before the slash.
Ecarts Differences(const Calculatrice& a, const Calculatrice& b) {
  Ecarts e;
  Comparaison cmp(e);
  EtatCalcul::Champs([&](const char* nom, auto m) { cmp.Valeur(nom, a.*m, b.*m); });
  EtatCalcul::ChampsDeSuite([&](const char* nom, auto m) { cmp.Valeur(nom, a.*m, b.*m); });
  EtatCalcul::Depart::Champs([&](const char* nom, auto m) {
    cmp.Valeur(std::string("Depart.") + nom, a.Depart.*m, b.Depart.*m);
  });
  EtatControles::Champs([&](const char* nom, auto m) { cmp.Controles(nom, a.*m, b.*m); });
  return e;
}

// Works on two copies, so c stays as it was. Comparing with c itself would report the scroll step
// that a mere redraw may cause.
Ecarts VerifieReevaluation(const Calculatrice& c, bool avecSigneApproximation) {
  // What the drawing alone does, since every redraw may step the start back by one.
  Calculatrice redessine = c;
  if (redessine.Sequence.empty())
    redessine.Initialisation();
  else
    redessine.AfficheSéquence();
  Calculatrice reevalue = c;
  reevalue.ExécuteEtAffiche();
  // Copying the label across makes the two sides equal there, which leaves the approximation sign
  // out of the comparison.
  if (!avecSigneApproximation) reevalue.Label1[2] = redessine.Label1[2];
  Ecarts e = Differences(redessine, reevalue);
  for (auto& l : e)
    l = "evaluated again, " + l;
  return e;
}

// Must see the calculator before the action is applied, since Apres has no other source for the
// earlier state.
void Verificateur::Avant(const Calculatrice& c, const Action& action) {
  action_ = action;
  // The order follows the fields of Memoire. The first two are both doubles, so swapping them
  // would compile and compare the wrong values.
  memoire_ = {c.Memoire, c.Reponse, c.MemoireDecimale, c.MemoireMantisse, c.MemoireExposant};
  sequence_ = c.Sequence;
  erreur_ = c.Erreur;
  constant_ = c.ModeConstant;
  aide_ = c.AideOuverte();
  refus_ = c.LblAutorise.Visible;
  const auto effet = EffetRelache(c, action);
  const auto* clic = Est<ClicTouche>(action);
  const auto* libelle = Est<ClicLabel1>(action);
  const auto* relache = Est<RelacheClavier>(action);
  // A click keeps its index even outside the keypad, and horsClavier below relies on that. A key
  // release counts only when the keyboard table maps it to a key.
  touche_ = clic                                                ? clic->Index
            : effet && effet->action == clavier::Action::Touche ? effet->Index
                                                                : -1;
  ecriture_ =
      (libelle && libelle->Index == 0) || (effet && effet->action == clavier::Action::Ecriture);
  reponse_ = effet && effet->action == clavier::Action::Reponse;
  const bool horsClavier = clic && (touche_ < 0 || touche_ >= NombreTouches);
  const bool fermeAide = relache && aide_ && relache->KeyCode != CodeShift;
  // The labels but the mode label, the pictures and the help panel only close the help or
  // move the focus.
  const bool neutre =
      (libelle && libelle->Index != 0) || Est<ClicPicture1>(action) || Est<ClicAide>(action);
  // A copy left from an earlier action would send Apres into the "changes nothing" branch, so it
  // is dropped first. A new one is made only for actions that need it, as it holds the whole
  // calculator.
  copie_.reset();
  if (horsClavier || fermeAide || neutre) copie_.emplace(c);
}

// The checks narrow step by step: the state alone, then actions that change nothing, then locked
// keys, then the rules of particular keys. The early returns keep an action away from rules that
// do not concern it.
Ecarts Verificateur::Apres(const Calculatrice& c, bool reevaluation) {
  // Uses the error flag from before the action; correction, AC and the two scroll keys escape the
  // lock. It can also be true with no key reached, so users of it check the index as well.
  const bool verrouille = erreur_ && touche_ != touche::Correction &&
                          touche_ != touche::Effacement && touche_ != touche::DefileArriere &&
                          touche_ != touche::DefileAvant;
  // The flag has to be settled before the re-evaluation below reads it and before any return.
  // After a switch of writing the sign is stale; a digit key that is not locked then makes it
  // current again.
  const bool evalue = (touche_ >= 0 && touche_ < NombreTouches && !verrouille) ||
                      (reponse_ && c.Sequence != sequence_);
  if (ecriture_)
    signePerime_ = true;
  else if (evalue)
    signePerime_ = false;

  Ecarts e = VerifieEtat(c, reevaluation);
  if (reevaluation)
    for (auto& l : VerifieReevaluation(c, !signePerime_))
      e.push_back(std::move(l));
  const auto ajoute = [&](std::string l) { e.push_back(std::move(l)); };

  if (copie_) {
    // The copy receives the one change the action may make, closing the help or moving the focus,
    // and must then equal c. A click outside the keypad receives neither, so every compared field
    // must be unchanged.
    Calculatrice attendu = *copie_;
    if (Est<RelacheClavier>(action_) || Est<ClicAide>(action_)) attendu.FermerAide();
    if (Est<ClicLabel1>(action_) || Est<ClicPicture1>(action_)) attendu.Focus = u"PictFocus";
    for (auto& l : Differences(attendu, c))
      ajoute("the action should change nothing else, " + l);
    return e;
  }
  // Past this line touche_ is a real key index. The answer shortcut and the switch of writing stop
  // here with the state checks alone.
  if (touche_ < 0 || touche_ >= NombreTouches) return e;

  if (verrouille) {
    if (c.Sequence != sequence_) ajoute("locked key changed the sequence to " + Cite(c.Sequence));
    if (c.LblAutorise.Visible != refus_) ajoute("locked key changed the refusal dash");
    return e;
  }
  if (touche_ == touche::Effacement) {
    if (!MemeDouble(c.Memoire, memoire_.Valeur) || c.MemoireDecimale != memoire_.Decimale ||
        c.MemoireMantisse != memoire_.Mantisse || c.MemoireExposant != memoire_.Exposant)
      ajoute("AC changed the memory to " + Nombre(c.Memoire) + " " + Cite(c.MemoireDecimale));
    if (!MemeDouble(c.Reponse, memoire_.Reponse))
      ajoute("AC changed Reponse to " + Nombre(c.Reponse));
    if (!c.Sequence.empty() || c.Erreur || c.ModeConstant || c.Niveau != 0)
      ajoute("AC left " + Cite(c.Sequence) + " Erreur " + std::to_string(c.Erreur) + " Niveau " +
             std::to_string(c.Niveau));
    if (c.LblAutorise.Visible) ajoute("AC shows the refusal dash");
  }
  if ((touche_ == touche::DefileArriere || touche_ == touche::DefileAvant) &&
      c.Sequence != sequence_)
    ajoute("scroll key changed the sequence to " + Cite(c.Sequence));
  // A refused key writes nothing, but for the clearing after "=" and the forming of a constant.
  const bool apresEgal = touche_ >= 5 && !sequence_.empty() && sequence_.back() == jeton::Egal;
  const bool formeConstante = !constant_ && c.ModeConstant;
  if (c.LblAutorise.Visible && !apresEgal && !formeConstante && c.Sequence != sequence_)
    ajoute("refused key changed the sequence to " + Cite(c.Sequence));
  return e;
}

}  // namespace tabrelle::fiabilite
