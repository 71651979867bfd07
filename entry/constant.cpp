// ENT, and the constant calculation: forming its prefix and bringing a finished constant
// calculation back to it.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/sequence_format.h"
#include "entry/frappe.h"
#include "platform/conversions.h"

namespace tabrelle::saisie {

void EtapeEgal(Frappe& f) {
  const Calculatrice& c = f.c;
  if (f.Vide()) f.Refuse(RaisonRefus::SequenceVide);
  if (c.ExposantAttendu || SigneExposantSeul(c)) f.Refuse(RaisonRefus::ExposantEnCours);
  if (f.DernierEst(jeton::Racine)) f.Refuse(RaisonRefus::FonctionSansArgument);
  if (f.DernierDans(classe::RefuseEgal)) f.Refuse(RaisonRefus::CalculIncomplet);
  if (!f.Vide() && c.Niveau > 0) f.Refuse(RaisonRefus::ParenthesesOuvertes);
  f.Ajoute();
}

namespace {

// A constant is made of a single operand: no parenthesis, no other of the three operations
// that make constants, no negation at the start.
bool ConstantePossible(const Texte& sequence, char16_t t) {
  using namespace jeton;
  if (sequence.find_first_of(u"K(") != Texte::npos) return false;
  for (char16_t autre : {Multiplication, Division, Addition}) {
    if (autre != t && sequence.find(autre) != Texte::npos) return false;
  }
  return sequence.front() != Soustraction;
}

// The tokens that act when they are typed and must not act again in the prefix.
bool AgitUneFois(char16_t t) {
  return t == jeton::Egal || t == jeton::Min || t == jeton::MPlus;
}

// The operand without its "=", Min and M+: they stored in the memory when typed, and "=" in a
// constant sequence would apply the constant. What remains is the single operand the constant
// was read from; an operand that was only Min or M+ is worth 0.
Texte OperandeSeul(const Texte& operande) {
  Texte seul;
  for (char16_t t : operande.substr(0, operande.find(jeton::Soustraction)))
    if (!AgitUneFois(t)) seul.push_back(t);
  return seul.empty() ? Texte(1, u'0') : seul;
}

// The constant written in the tokens of a typed number: "," for the point, "X" and the sign
// for the power of ten, the subtraction in front of a negative value (in parentheses after the
// division's "1/", where it would read as a subtraction).
Texte TexteConstante(double constante, char16_t t) {
  const Texte ecrit = Trim(TextFromNumber(constante));
  Texte nombre;
  for (std::size_t i = 0; i < ecrit.size(); ++i) {
    const char16_t ch = ecrit[i];
    if (ch == u'-' && i == 0) {
      nombre.push_back(jeton::Soustraction);
    } else if (ch == u'.') {
      nombre.push_back(jeton::Virgule);
    } else if (ch == u'E') {
      nombre.push_back(jeton::Exposant);
      if (ecrit[++i] == u'-') nombre.push_back(jeton::Signe);
      while (i + 1 < ecrit.size() && ecrit[i + 1] == u'0')
        ++i;
    } else {
      nombre.push_back(ch);
    }
  }
  if (constante < 0 && t == jeton::Division) nombre = jeton::Ouvrante + nombre + jeton::Fermante;
  return nombre;
}

}  // namespace

void EssaieConstante(Frappe& f) {
  Calculatrice& c = f.c;
  f.RefusePour(RaisonRefus::ConstanteImpossible);
  const Texte& ancienne = c.Sequence;  // ends with the key's token, the only one
  if (!ConstantePossible(ancienne, f.jeton)) return;

  const Texte operande = ancienne.substr(0, ancienne.size() - 1);
  // The operand is evaluated, not just read, so that 2X3, 2p or A give their value; a
  // subtraction after it is not part of it.
  const double constante = c.ValeurOperande(operande.substr(0, operande.find(jeton::Soustraction)));
  const bool agiDeja = std::any_of(operande.begin(), operande.end(), AgitUneFois);
  Texte nouvelle;
  if (agiDeja) {
    const std::u16string_view debut = f.jeton == jeton::Division         ? prefixe::Division
                                      : f.jeton == jeton::Multiplication ? prefixe::Multiplication
                                                                         : prefixe::Addition;
    // An operand that recalls the memory would read it as its own Min and M+ left it: the
    // prefix holds the constant's value instead.
    const Texte seul = OperandeSeul(operande);
    const bool rappel = seul.find(jeton::RM) != Texte::npos;
    nouvelle = Texte(debut) +
               (rappel && std::isfinite(constante) ? TexteConstante(constante, f.jeton) : seul) +
               (f.jeton == jeton::Division ? jeton::Multiplication : f.jeton);
  } else if (f.jeton == jeton::Division) {
    // Division by the constant is multiplication by its inverse.
    nouvelle = Texte(prefixe::Division) + Trim(operande) + jeton::Multiplication;
  } else {
    nouvelle =
        Texte(f.jeton == jeton::Multiplication ? prefixe::Multiplication : prefixe::Addition) +
        ancienne;
  }
  if (nouvelle.size() > LongueurMaxSequence) {
    f.RefusePour(RaisonRefus::LongueurMaximale);
    return;
  }

  c.Constante = constante;
  // The rounds start from the memory as the operand's Min and M+ left it.
  if (agiDeja) c.NoteDepart();
  c.Sequence = std::move(nouvelle);
  c.LongueurPrefixe = c.Sequence.size();
  c.ModeConstant = true;
  c.SaisieNombre.clear();
  c.SaisieEnCours = false;
  // Shown as refused, as the prefix is no key's own token; the hint says what it did.
  f.RefusePour(RaisonRefus::ConstanteFormee);
}

// The prefix is cut back to exactly what was formed, so that the division's operand stays as
// typed. The constant itself does not change.
void RameneAuPrefixe(Calculatrice& c) {
  const std::size_t n = c.LongueurPrefixe;
  if (n == 0 || n >= c.Sequence.size() || c.Sequence.front() != jeton::Constante) {
    // No prefix left to come back to: the sequence was rewritten from elsewhere.
    c.Initialisation();
    return;
  }
  // The start noted when the calculation began stays: the prefix's own M+ and Ans must take
  // effect once, not again at every round.
  c.Sequence.resize(n);
}

}  // namespace tabrelle::saisie
