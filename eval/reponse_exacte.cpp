/*
 * Describes an exact value and the calculation that gave it, then turns the description into
 * strings. DecritValeur maps the nature to a state and, for a rational value only, fills in the
 * decimal writing, the factors and the division. That division is read from the text of the
 * sequence, not from the value. TextesDe writes whatever was filled in and leaves the other
 * strings empty.
 */
#include "eval/reponse_exacte.h"

#include <algorithm>
#include <cstdint>

#include "core/sequence_format.h"

namespace tabrelle {

namespace {

using Etat = ReponseExacte::Etat;

Etat EtatDe(ValeurExacte::Nature n) {
  switch (n) {
    case ValeurExacte::Nature::Rationnelle:
      return Etat::Rationnelle;
    case ValeurExacte::Nature::Irrationnelle:
      return Etat::Irrationnelle;
    case ValeurExacte::Nature::Inconnue:
      return Etat::Inconnue;
    case ValeurExacte::Nature::TropGrande:
      return Etat::TropGrande;
    case ValeurExacte::Nature::Indefinie:
      break;
  }
  return Etat::Indefinie;
}

// Digits only, at least one.
bool LitEntier(VueTexte t, GrandEntier& n) {
  if (t.empty() || t.size() > ChiffresExactsMax) return false;
  std::string chiffres;
  for (char16_t c : t) {
    if (!EstChiffre(c)) return false;
    chiffres.push_back(static_cast<char>(c));
  }
  // Boost reads a leading 0 as the start of an octal number.
  chiffres.erase(0, std::min(chiffres.find_first_not_of('0'), chiffres.size() - 1));
  // "007" arrives here as "7"; for "000" the search finds nothing, and the min then keeps the last
  // 0.
  n = GrandEntier(chiffres);
  return true;
}

}  // namespace

std::optional<DivisionEntiere> DivisionDeLaSequence(VueTexte s) {
  if (!s.empty() && s.back() == jeton::Egal) s.remove_suffix(1);
  const bool negatif = !s.empty() && s.front() == jeton::Soustraction;
  if (negatif) s.remove_prefix(1);
  const auto barre = s.find(jeton::Division);
  if (barre == VueTexte::npos) return std::nullopt;
  DivisionEntiere d;
  // A second operator ends up in one of the halves and is refused as a non-digit: "8/2/2" leaves
  // "2/2" as divisor.
  if (!LitEntier(s.substr(0, barre), d.dividende) || !LitEntier(s.substr(barre + 1), d.diviseur) ||
      d.diviseur.is_zero())
    return std::nullopt;
  if (negatif) d.dividende = -d.dividende;
  // The sign must be applied before dividing: –7/2 gives quotient -4 and remainder 1, not the
  // negated results of 7/2.
  DivisionEuclidienne e = DiviseEuclide(d.dividende, d.diviseur);
  d.quotient = std::move(e.quotient);
  d.reste = std::move(e.reste);
  d.pgcd = Pgcd(d.dividende, d.diviseur);
  return d;
}

ReponseExacte DecritValeur(const ValeurExacte& valeur, VueTexte sequence) {
  ReponseExacte r;
  r.etat = EtatDe(valeur.Genre());
  if (!r.Exacte()) return r;
  r.valeur = valeur.Valeur();
  r.decimale = DecomposeDecimale(r.valeur);
  if (r.valeur.EstEntier()) {
    static const GrandEntier Borne("1000000000000000000");
    const GrandEntier n = abs(r.valeur.Numerateur());
    // Below 10^18 the cast to 64 bits loses nothing; 0 and ±1 have no prime factors.
    if (n >= 2 && n < Borne) r.facteurs = Factorise(static_cast<std::uint64_t>(n));
  }
  r.division = DivisionDeLaSequence(sequence);
  return r;
}

std::string EcritFacteurs(bool negatif, const std::vector<FacteurPremier>& facteurs) {
  std::string t = negatif ? "-" : "";
  for (const FacteurPremier& f : facteurs) {
    // Compares addresses, so only the first element goes without a star.
    if (&f != &facteurs.front()) t += '*';
    t += std::to_string(f.premier);
    if (f.exposant > 1) t += '^' + std::to_string(f.exposant);
  }
  return t;
}

TextesExacts TextesDe(const ReponseExacte& r) {
  TextesExacts t;
  if (!r.Exacte()) return t;
  t.Exacte = true;
  t.Numerateur = EnDecimal(r.valeur.Numerateur());
  t.Denominateur = EnDecimal(r.valeur.Denominateur());
  t.Decimale = EcritDecimale(r.decimale);
  if (!r.facteurs.empty()) t.Facteurs = EcritFacteurs(r.valeur.Signe() < 0, r.facteurs);
  if (r.division) {
    t.Quotient = EnDecimal(r.division->quotient);
    t.Reste = EnDecimal(r.division->reste);
    t.PGCD = EnDecimal(r.division->pgcd);
  }
  return t;
}

}  // namespace tabrelle
