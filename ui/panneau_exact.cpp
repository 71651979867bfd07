/*
 * Turns an exact answer into the written texts of the panel and into the sentence spoken for it.
 * DecritPanneau fills the fields, and Ecrit joins those that hold something into one line.
 * ParoleExacte builds its words from the answer through the same helpers, whose `parole` flag
 * chooses words instead of symbols. Both deal first with the empty state, then with answers that
 * are not exact, so the helpers for fractions and factors run only on an exact value.
 */
#include "ui/panneau_exact.h"

#include <string>

#include "platform/clavier_azerty.h"

namespace tabrelle {

namespace {

constexpr char16_t Moins = u'–';  // as the result panel writes a negative value

// Widens each char by itself, which is right for ASCII only; accented text needs a u"" literal.
Texte Ascii(const std::string& t) {
  return Texte(t.begin(), t.end());
}

Texte Signe(bool negatif) {
  return negatif ? Texte(1, Moins) : Texte();
}

// A whole number with the panel's minus sign, or in words.
Texte Entier(const GrandEntier& n, bool parole = false) {
  const Texte moins = n.sign() < 0 ? (parole ? Texte(u"moins ") : Signe(true)) : Texte();
  // The sign is written apart and the digits come from abs, so that –4 never shows the plain
  // hyphen.
  return moins + Ascii(EnDecimal(abs(n)));
}

// `e` must not be negative: a '-' would index before the table. 12 gives "¹²".
Texte Exposant(int e) {
  static constexpr char16_t Chiffres[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  Texte t;
  for (char c : std::to_string(e))
    t.push_back(Chiffres[c - '0']);
  return t;
}

// "2³ × 3² × 5", or in words "2 puissance 3 fois 3 puissance 2 fois 5".
Texte Produit(const std::vector<FacteurPremier>& facteurs, bool parole) {
  Texte t;
  for (const FacteurPremier& f : facteurs) {
    if (!t.empty()) t += parole ? u" fois " : u" × ";
    t += Ascii(std::to_string(f.premier));
    if (f.exposant > 1)
      t += parole ? u" puissance " + Ascii(std::to_string(f.exposant)) : Exposant(f.exposant);
  }
  return t;
}

// 97 passes, but 49 = 7² has exponent 2 and fails, as does an empty list.
bool Premier(const std::vector<FacteurPremier>& facteurs) {
  return facteurs.size() == 1 && facteurs.front().exposant == 1;
}

Texte Facteurs(const ReponseExacte& r, bool parole) {
  if (r.facteurs.empty()) return {};
  const bool negatif = r.valeur.Signe() < 0;
  const Texte n = Ascii(EnDecimal(abs(r.valeur.Numerateur())));
  // A prime is positive: a negative number takes the product form even with a single factor.
  if (Premier(r.facteurs) && !negatif) return n + u" est un nombre premier";
  const Texte moins = negatif ? (parole ? Texte(u"moins ") : Signe(true)) : Texte();
  // The factors multiply to the absolute value, so the sign stands on both sides: "–12 = –2² × 3".
  return moins + n + (parole ? u" égale " : u" = ") + moins + Produit(r.facteurs, parole);
}

// "(–4)" for a negative factor written after "×".
Texte Facteur(const GrandEntier& n) {
  return n.sign() < 0 ? u"(" + Entier(n) + u")" : Entier(n);
}

Texte Division(const DivisionEntiere& d, bool parole) {
  const Texte a = Entier(d.dividende, parole), b = Entier(d.diviseur, parole),
              q = Entier(d.quotient, parole), reste = Entier(d.reste, parole);
  if (parole)
    return a + u" égale " + b + u" fois " + q + u" plus " + reste + u" : quotient " + q +
           u", reste " + reste;
  // Only the quotient follows "×", so it alone may need parentheses; the spoken form says "moins"
  // and needs none.
  return a + u" = " + b + u" × " + Facteur(d.quotient) + u" + " + reste + u" : quotient " + q +
         u", reste " + reste;
}

Texte Fraction(const Rationnel& q, bool parole) {
  const Texte num = Entier(q.Numerateur(), parole);
  if (q.EstEntier()) return num;
  // The denominator is written without abs, as the sign is expected on the numerator.
  return num + (parole ? u" sur " : u"/") + Ascii(EnDecimal(q.Denominateur()));
}

Texte Simplification(const DivisionEntiere& d, const Rationnel& q, bool parole) {
  const Texte pgcd = Ascii(EnDecimal(d.pgcd));
  const Texte avant =
      Entier(d.dividende, parole) + (parole ? u" sur " : u"/") + Entier(d.diviseur, parole);
  if (d.pgcd == 1) return avant + u" est irréductible, PGCD 1";
  // `avant` keeps the operands as typed into the division, while `q` is their quotient as a
  // fraction: 84 and 42 give "84/42 = 2, PGCD 42".
  return avant + (parole ? u" égale " : u" = ") + Fraction(q, parole) + u", PGCD " + pgcd;
}

Texte PhraseDe(ReponseExacte::Etat e) {
  using Etat = ReponseExacte::Etat;
  switch (e) {
    case Etat::Irrationnelle:
      return u"Ce nombre n'est pas rationnel : il ne s'écrit pas comme une fraction.";
    case Etat::Inconnue:
      return u"Pas de valeur exacte : le calcul passe par π, une racine ou une fonction "
             u"trigonométrique, et son résultat n'est connu qu'arrondi.";
    case Etat::TropGrande:
      return u"Valeur trop grande pour être écrite exactement : sa fraction aurait plus de "
             u"2 000 chiffres.";
    case Etat::Indefinie:
      return u"En valeur exacte, ce calcul n'a pas de sens : il divise par zéro ou sort du "
             u"domaine d'une fonction ; l'écran n'en montre qu'un arrondi.";
    // Both callers have already handled the empty state and the exact values.
    default:
      return {};
  }
}

// "1,58 puis 3 qui se répète", "0,375", "0,0103… et la suite".
Texte DecimaleDite(const PanneauExact& p) {
  Texte t = p.decimale;
  // The decimal text must not be empty, so the caller comes here only for a value that is not an
  // integer.
  if (t.front() == Moins) t = u"moins " + t.substr(1);
  if (!p.periode.empty()) t += u" puis " + p.periode + u" qui se répète";
  if (p.suite) t += u" et ainsi de suite";
  return t;
}

}  // namespace

PanneauExact DecritPanneau(const ReponseExacte& r) {
  PanneauExact p;
  if (r.etat == ReponseExacte::Etat::Vide) return p;
  if (!r.Exacte()) {
    p.forme = PanneauExact::Forme::Phrase;
    p.phrase = PhraseDe(r.etat);
    return p;
  }
  p.forme = PanneauExact::Forme::Fraction;
  const Rationnel& q = r.valeur;
  p.negatif = q.Signe() < 0;
  p.numerateur = Ascii(EnDecimal(abs(q.Numerateur())));
  // For an integer the denominator stays empty, which is how Ecrit knows to leave out the decimal
  // writing too.
  if (!q.EstEntier()) {
    p.denominateur = Ascii(EnDecimal(q.Denominateur()));
    const DecimalePeriodique& d = r.decimale;
    // A whole part of 0 cannot carry a sign, so it is added apart: –1/2 gives "–0,5".
    p.decimale = Signe(d.negatif) + Ascii(d.entiere) + u',' + Ascii(d.fixe);
    p.periode = Ascii(d.periode);
    p.suite = d.tronquee;
  }
  p.facteurs = Facteurs(r, false);
  if (r.division) {
    p.division = Division(*r.division, false);
    p.simplification =
        Simplification(*r.division, Rationnel(r.division->dividende, r.division->diviseur), false);
  }
  return p;
}

Texte ParoleExacte(const ReponseExacte& r) {
  if (r.etat == ReponseExacte::Etat::Vide)
    return u"Pas de valeur exacte : la calculatrice montre un message d'erreur.";
  if (!r.Exacte()) return PhraseDe(r.etat);
  // A whole number with its factors, which begin with it; a fraction with its decimal
  // writing.
  const Rationnel& q = r.valeur;
  Texte t;
  if (!q.EstEntier())
    t = Fraction(q, true) + u" ; " + DecimaleDite(DecritPanneau(r));
  else
    t = r.facteurs.empty() ? Entier(q.Numerateur(), true) : Facteurs(r, true);
  if (r.division) {
    t += u" ; " + Division(*r.division, true) + u" ; " +
         Simplification(*r.division, Rationnel(r.division->dividende, r.division->diviseur), true);
  }
  return t;
}

Texte ParoleBasculeExacte(bool visible, const ReponseExacte& r) {
  // `r` plays no part when the panel closes.
  return visible ? u"valeur exacte affichée : " + ParoleExacte(r) : Texte(u"valeur exacte fermée");
}

Texte PanneauExact::Ecrit() const {
  // In the empty form `phrase` is empty too, so the result is an empty text.
  if (forme != Forme::Fraction) return phrase;
  Texte t = Signe(negatif) + numerateur;
  if (!denominateur.empty()) {
    t += u'/' + denominateur + u" ; " + decimale;
    if (!periode.empty()) t += u'(' + periode + u')';
    if (suite) t += u'…';
  }
  for (const Texte* ligne : {&facteurs, &division, &simplification})
    if (!ligne->empty()) t += u" ; " + *ligne;
  return t;
}

bool BasculeValeurExacte(int KeyCode, int Shift) {
  // Shift must be exactly 0: with any modifier reported, the key does not count.
  return KeyCode == 70 && Shift == 0;
}

bool DemandeLectureExacte(int KeyCode, int Shift) {
  return KeyCode == CodeToucheNommee(ToucheNommee::F3) && Shift == 0;
}

}  // namespace tabrelle
