// libFuzzer target for the exact values. The first byte chooses how the others are read:
//   even: a sequence, one token a byte from the alphabet of the sequences, evaluated exactly
//         from a memory, an answer and (for a constant sequence) a constant that are fractions;
//         sequences the keys never build included (powers of powers, exponents of many
//         digits, levels that do not close);
//   odd:  key indices, clicked on a calculator followed by its exact companion; after every
//         key the companion's answer, from the states it keeps, must be the one a fresh
//         evaluation of the whole sequence gives.
// Every exact answer must hold: an irreducible fraction within the bound with a positive
// denominator, a decimal writing that reads back as the fraction, prime factors that multiply
// back. A breach prints what failed and aborts.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "core/touches.h"
#include "eval/suivi_exact.h"
#include "tests/support/mesure_fixe.h"

namespace {

using namespace tabrelle;

// Enough for deep parentheses and long chains; each step costs at most a few operations on
// numbers of a few thousand digits.
constexpr std::size_t JetonsMax = 400;

[[noreturn]] void Signale(const std::string& quoi, const Texte& sequence) {
  std::fprintf(stderr, "Exact value broken: %s\nSequence \"%s\"\n", quoi.c_str(),
               VersUtf8(sequence).c_str());
  std::abort();
}

void VerifieReponse(const ReponseExacte& r, const Texte& sequence) {
  if (!r.Exacte()) return;
  const Rationnel& q = r.valeur;
  if (q.Denominateur() <= 0) Signale("denominator not positive", sequence);
  if (gcd(q.Numerateur(), q.Denominateur()) != 1) Signale("fraction not irreducible", sequence);
  if (DepasseChiffres(q, ChiffresExactsMax)) Signale("past the bound", sequence);

  const DecimalePeriodique& d = r.decimale;
  if (d.fixe.size() + d.periode.size() > 60) Signale("more than 60 digits", sequence);
  if (d.tronquee && !d.periode.empty()) Signale("a period and the ellipsis", sequence);
  // The digits read back: whole part and fixed digits, plus the period as a fraction of 9s.
  // Without leading zeros, which Boost would read as an octal number.
  std::string fixe = d.entiere + d.fixe;
  fixe.erase(0, std::min(fixe.find_first_not_of('0'), fixe.size() - 1));
  std::string periode = d.periode;
  periode.erase(0, std::min(periode.find_first_not_of('0'), periode.size() - 1));
  GrandEntier echelle =
      boost::multiprecision::pow(GrandEntier(10), static_cast<unsigned>(d.fixe.size()));
  Rationnel relu(GrandEntier(fixe), echelle);
  if (!d.periode.empty()) {
    const GrandEntier neufs =
        boost::multiprecision::pow(GrandEntier(10), static_cast<unsigned>(d.periode.size())) - 1;
    relu = relu + Rationnel(GrandEntier(periode), neufs * echelle);
  }
  if (d.negatif) relu = -relu;
  if (d.tronquee) {
    // The value lies within one unit of the last digit given.
    const Rationnel ecart = q - relu;
    const Rationnel unite(GrandEntier(1), echelle);
    if (ecart > unite || ecart < -unite) Signale("the digits are not those of the value", sequence);
  } else if (relu != q) {
    Signale("the decimal writing does not read back", sequence);
  }

  if (!r.facteurs.empty()) {
    GrandEntier produit = 1;
    std::uint64_t precedent = 0;
    for (const FacteurPremier& f : r.facteurs) {
      if (f.premier <= precedent || !EstPremier(f.premier)) Signale("bad prime factor", sequence);
      precedent = f.premier;
      for (int e = 0; e < f.exposant; ++e)
        produit *= f.premier;
    }
    if (produit != abs(q.Numerateur())) Signale("factors do not multiply back", sequence);
  }
  if (r.division) {
    const DivisionEntiere& v = *r.division;
    if (v.diviseur * v.quotient + v.reste != v.dividende || v.reste < 0 || v.reste >= v.diviseur)
      Signale("bad Euclidean division", sequence);
  }
}

void Sequence(const std::uint8_t* data, std::size_t size) {
  Texte s;
  for (std::size_t i = 0; i < size && i < JetonsMax; ++i)
    s.push_back(AlphabetSequence[data[i] % AlphabetSequence.size()]);
  DepartExact depart;
  depart.Memoire = ValeurExacte(Rationnel(GrandEntier(22), GrandEntier(7)));
  depart.Reponse = ValeurExacte(Rationnel(GrandEntier(-1), GrandEntier(3)));
  if (!s.empty() && s.front() == jeton::Constante) {
    depart.ModeConstant = true;
    depart.OperationConstante = s.size() > 1 ? s[1] : u'\0';
    depart.Constante = ValeurExacte(Rationnel(GrandEntier(5), GrandEntier(2)));
  }
  const EvaluationExacte e = EvalueExact(s, depart);
  if (!e.Arretee()) VerifieReponse(DecritValeur(e.Affichee(), s), s);
}

void Touches(const std::uint8_t* data, std::size_t size) {
  static const test::MesureFixe mesure;
  Calculatrice calc(mesure, EcranSysteme{15360, 11520});
  calc.Form_Load();
  SuiviExact suivi;
  suivi.Suit(calc);
  for (std::size_t i = 0; i < size && i < JetonsMax; ++i) {
    calc.Touche_Click(data[i] % touche::Nombre);
    suivi.Suit(calc);
    const ReponseExacte r = suivi.Reponse(calc);
    VerifieReponse(r, calc.Sequence);
    if (calc.Erreur || calc.Sequence.empty()) continue;
    const EvaluationExacte e = EvalueExact(calc.Sequence, suivi.Depart());
    if (e.Arretee()) continue;
    const TextesExacts attendu = TextesDe(DecritValeur(e.Affichee(), calc.Sequence));
    const TextesExacts obtenu = TextesDe(r);
    if (attendu.Exacte != obtenu.Exacte || attendu.Numerateur != obtenu.Numerateur ||
        attendu.Denominateur != obtenu.Denominateur)
      Signale("the kept states disagree with a fresh evaluation", calc.Sequence);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0)
    Sequence(data + 1, size - 1);
  else
    Touches(data + 1, size - 1);
  return 0;
}
