// The operations, the parentheses, the functions, the powers and π.
#include "core/sequence_format.h"
#include "entry/frappe.h"

namespace tabrelle::saisie {

namespace {

bool ExposantEnCours(const Calculatrice& c) {
  return c.ExposantAttendu || c.SaisieExposant;
}

// A negative factor goes in parentheses: "–" after × or ÷ is no sign.
RaisonRefus RaisonSoustraction(char16_t dernier) {
  if (dernier == jeton::Multiplication || dernier == jeton::Division)
    return RaisonRefus::NegatifApresProduit;
  return RaisonApresOperateur(dernier);
}

}  // namespace

// One function may wait at each level; nested functions go through parentheses.
void EtapeFonction(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (ExposantEnCours(c)) f.Refuse(RaisonRefus::ExposantEnCours);
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseFonction)) f.Refuse(RaisonRefus::FonctionApresValeur);
    if (FonctionEnAttente(c)) f.Refuse(RaisonRefus::FonctionEnAttente);
  }
  f.Ajoute();
}

// x² and x³ need a value just before them.
void EtapePuissance(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (f.Vide()) f.Refuse(RaisonRefus::SequenceVide);
  if (ExposantEnCours(c)) f.Refuse(RaisonRefus::ExposantEnCours);
  if (f.DernierDans(classe::RefusePuissance)) f.Refuse(RaisonRefus::PuissanceSansValeur);
  f.Ajoute();
}

void EtapePi(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (ExposantEnCours(c)) f.Refuse(RaisonRefus::ExposantEnCours);
  if (f.DernierDans(classe::RefuseChiffre)) f.Refuse(RaisonRefus::ChiffreApresValeur);
  f.Ajoute();
}

void EtapeOuvrante(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (ExposantEnCours(c)) f.Refuse(RaisonRefus::ExposantEnCours);
  if (c.Niveau + 1 > NiveauMax) f.Refuse(RaisonRefus::ParenthesesMaximum);
  if (f.DernierDans(classe::RefuseOuvrante)) f.Refuse(RaisonRefus::OuvranteApresValeur);
  f.Ajoute();
}

void EtapeFermante(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
  if (SigneExposantSeul(c) || c.ExposantAttendu) f.Refuse(RaisonRefus::ExposantEnCours);
  if (c.Niveau == 0) f.Refuse(RaisonRefus::FermanteSansOuvrante);
  if (!f.Acceptee()) return;
  if (!f.Vide()) {
    if (f.DernierDans(classe::RefuseFermante)) f.Refuse(RaisonRefus::FermanteIncomplete);
    // A function of this level still without its argument.
    const bool sansArgument = c.SaisieNombre.empty() || c.SaisieNombre == u"-";
    if (sansArgument && FonctionEnAttente(c)) f.Refuse(RaisonRefus::FonctionSansArgument);
  }
  f.Ajoute();
}

// ×, ÷ and +. Pressed right after the same token, when it is the only one of its kind, the
// key turns the sequence into a constant calculation instead.
void EtapeOperateur(Frappe& f) {
  const Calculatrice& c = f.c;
  if (c.ModeConstant || f.Vide() || SigneExposantSeul(c) || c.ExposantAttendu) {
    if (c.ModeConstant) f.Refuse(RaisonRefus::ModeConstant);
    if (f.Vide()) f.Refuse(RaisonRefus::SequenceVide);
    f.Refuse(RaisonRefus::ExposantEnCours);
    return;
  }
  if (f.DernierDans(classe::RefuseOperateur)) f.Refuse(RaisonApresOperateur(c.Sequence.back()));
  const auto premier = c.Sequence.find(f.jeton);
  if (premier == Texte::npos || premier + 1 < c.Sequence.size()) {
    f.Ajoute();
    return;
  }
  EssaieConstante(f);
}

// The subtraction, or the sign of an exponent or of a trigonometric function's argument.
void EtapeSoustraction(Frappe& f) {
  const Calculatrice& c = f.c;
  const bool signeExposant = c.SaisieNombre.empty() && c.ExposantAttendu;
  if (c.ModeConstant && !signeExposant) f.Refuse(RaisonRefus::ModeConstant);
  if (SigneExposantSeul(c)) f.Refuse(RaisonRefus::ExposantEnCours);
  if (f.DernierDans(classe::RefuseSoustraction)) f.Refuse(RaisonSoustraction(c.Sequence.back()));
  if (signeExposant) {
    f.Ajoute(jeton::Signe);
    return;
  }
  if (!f.Acceptee()) return;
  if (f.Vide()) {
    f.Ajoute(jeton::Soustraction);
    return;
  }
  const auto longueur = static_cast<int>(c.Sequence.size());
  const auto& attentes = c.EnAttente[static_cast<std::size_t>(c.Niveau)];
  bool apresTrigonometrie = false;
  for (int f = 0; f < fonction::Nombre; ++f)
    if (fonction::Trigonometrique(f) && attentes[static_cast<std::size_t>(f)].Position == longueur)
      apresTrigonometrie = true;
  f.Ajoute(apresTrigonometrie ? jeton::Signe : jeton::Soustraction);
}

}  // namespace tabrelle::saisie
