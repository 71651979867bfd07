#include "ui/parole.h"

#include <array>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "core/touches.h"
#include "platform/clavier_azerty.h"
#include "ui/indices.h"

namespace tabrelle::parole {

namespace {

constexpr char16_t TiretSigne = u'–';  // the minus sign of the display texts
constexpr std::u16string_view FinErreur = u"??";

bool Blanc(char16_t c) {
  return c == u' ' || c == u'\t';
}

std::u16string_view Rogne(std::u16string_view t) {
  while (!t.empty() && Blanc(t.front()))
    t.remove_prefix(1);
  while (!t.empty() && Blanc(t.back()))
    t.remove_suffix(1);
  return t;
}

// Appends `mot` after a blank, unless `t` is empty.
void Ajoute(Texte& t, std::u16string_view mot) {
  if (mot.empty()) return;
  if (!t.empty()) t += u' ';
  t += mot;
}

struct MotJeton {
  char16_t jeton;
  std::u16string_view mots;
};

// The tokens of a calculation that are not part of a number, as said aloud.
constexpr std::array<MotJeton, 25> MotsJetons{{
    {jeton::Ans, u"réponse"},
    {jeton::Min, u"mettre en mémoire"},
    {jeton::MPlus, u"ajouter à la mémoire"},
    {jeton::RM, u"rappel de la mémoire"},
    {jeton::Pi, u"pi"},
    {jeton::Carre, u"au carré"},
    {jeton::Cube, u"au cube"},
    {jeton::Racine, u"racine carrée de"},
    {jeton::Cosinus, u"cosinus"},
    {jeton::Sinus, u"sinus"},
    {jeton::Tangente, u"tangente"},
    {jeton::Acos, u"arc cosinus"},
    {jeton::Asin, u"arc sinus"},
    {jeton::Atan, u"arc tangente"},
    {jeton::Exposant, u"fois 10 puissance"},
    {jeton::Signe, u"moins"},
    {jeton::Soustraction, u"moins"},
    {jeton::Addition, u"plus"},
    {jeton::Multiplication, u"fois"},
    {jeton::Division, u"divisé par"},
    {jeton::Ouvrante, u"parenthèse"},
    {jeton::Fermante, u"fermez la parenthèse"},
    {jeton::Egal, u"égale"},
    {jeton::Constante, u"constante"},
    {jeton::Blanc, u""},
}};

std::u16string_view MotsDe(char16_t t) {
  for (const MotJeton& m : MotsJetons)
    if (m.jeton == t) return m.mots;
  return {};
}

bool DansNombre(char16_t t) {
  return (t >= u'0' && t <= u'9') || t == jeton::Virgule;
}

// The caption of the visible label among the mantissa and the decimal text.
const Etiquette& Principale(const Calculatrice& c) {
  return c.EcranMantisse().Visible ? c.EcranMantisse() : c.EcranDecimal();
}

}  // namespace

Texte Nombre(std::u16string_view affiche) {
  affiche = Rogne(affiche);
  Texte t;
  if (!affiche.empty() && (affiche.front() == TiretSigne || affiche.front() == jeton::Signe)) {
    t = u"moins";
    affiche = Rogne(affiche.substr(1));
  }
  bool virguleFinale = !affiche.empty() && affiche.back() == jeton::Virgule;
  if (virguleFinale) affiche.remove_suffix(1);
  // The group blanks would be read as separate numbers.
  Texte chiffres;
  for (char16_t c : affiche)
    if (!Blanc(c)) chiffres += c;
  Ajoute(t, chiffres);
  if (virguleFinale) Ajoute(t, u"virgule");
  return t;
}

Texte Message(std::u16string_view affiche) {
  affiche = Rogne(affiche);
  if (affiche.size() <= FinErreur.size() || !affiche.ends_with(FinErreur)) return Texte(affiche);
  // "??" is no word: the message says what could not be done.
  Texte t(Rogne(affiche.substr(0, affiche.size() - FinErreur.size())));
  if (!t.empty() && t.front() >= u'a' && t.front() <= u'z') t.front() -= u'a' - u'A';
  t += u" impossible";
  return t;
}

Texte Refus(RaisonRefus raison) {
  Texte t(ToucheRefusee);
  if (const std::u16string_view nom = NomRaison(raison); !nom.empty()) {
    t += u" : ";
    t += nom;
  }
  return t;
}

Texte Resultat(const Calculatrice& c) {
  const std::u16string_view principal = Rogne(Principale(c).Caption);
  if (principal.ends_with(FinErreur)) return Message(principal);
  Texte t;
  if (c.ValeurApprochee()) t = u"environ";
  Ajoute(t, Nombre(principal));
  if (c.EcranFoisDix().Visible) {
    Ajoute(t, u"fois 10 puissance");
    Ajoute(t, Nombre(c.EcranExposant().Visible ? c.EcranExposant().Caption : Texte()));
  }
  return t;
}

Texte ResultatEcrit(const Calculatrice& c) {
  Texte t;
  const auto ajoute = [&t](const Etiquette& e) {
    if (!t.empty()) t += u' ';
    t += Rogne(e.Caption);
  };
  if (c.ValeurApprochee()) ajoute(c.SigneApproximation());
  for (const Etiquette& e : c.LblEcran)
    if (e.Visible) ajoute(e);
  return t;
}

std::vector<Texte> LignesAide(const Calculatrice& c) {
  std::vector<Texte> lignes;
  std::u16string_view reste = c.Aide.Caption;
  while (!reste.empty()) {
    const std::size_t fin = reste.find_first_of(u"\r\n");
    std::u16string_view brute = reste.substr(0, fin);
    reste = fin == std::u16string_view::npos ? std::u16string_view() : reste.substr(fin + 1);
    Texte ligne;
    bool blanc = false;
    for (char16_t ch : Rogne(brute)) {
      // A rule is a line of dashes: it is only drawn.
      if (ch == u'—') continue;
      if (Blanc(ch)) {
        blanc = true;
        continue;
      }
      if (blanc && !ligne.empty()) ligne += u' ';
      blanc = false;
      ligne += ch;
    }
    // The power of ten is drawn as ×10 and a mark above it.
    for (std::size_t p; (p = ligne.find(u"×10¨")) != Texte::npos;)
      ligne.replace(p, 4, u"Fois 10 puissance");
    if (!ligne.empty()) lignes.push_back(std::move(ligne));
  }
  return lignes;
}

Texte Calcul(const Calculatrice& c) {
  const Texte& s = c.Sequence;
  if (s.empty()) return Resultat(c);
  Texte t;
  for (std::size_t i = 0; i < s.size();) {
    if (DansNombre(s[i])) {
      std::size_t fin = i;
      while (fin < s.size() && DansNombre(s[fin]))
        ++fin;
      Ajoute(t, Nombre(std::u16string_view(s).substr(i, fin - i)));
      i = fin;
    } else {
      Ajoute(t, MotsDe(s[i]));
      // The operator of a constant prefix is said by what follows it.
      if (s[i] == jeton::Constante) ++i;
      ++i;
    }
  }
  // A finished calculation ends with its result; an unfinished one is followed by the value
  // shown so far.
  if (s.back() != jeton::Egal) t += u", affiché";
  Ajoute(t, Resultat(c));
  return t;
}

bool DemandeLectureCalcul(int KeyCode, int Shift) {
  return KeyCode == CodeToucheNommee(ToucheNommee::F2) && Shift == 0;
}

Releve Observe(const Calculatrice& c) {
  return {.resultat = Resultat(c),
          .erreur = c.Erreur,
          .clics = c.ToucheClics,
          .derniereTouche = c.DerniereTouche,
          .refus = c.ToucheRefusees,
          .memoire = c.MemoireIndiquee(),
          .ecriture = c.LibelleMode().Caption,
          .aide = c.AideOuverte()};
}

std::vector<Texte> Annonces(const Releve& avant, const Releve& apres, const Calculatrice& c) {
  if (apres.aide) {
    if (!avant.aide) return LignesAide(c);
    return {};
  }
  std::vector<Texte> a;
  const bool clic = apres.clics != avant.clics;
  if (apres.refus != avant.refus) a.push_back(Refus(c.Refus));
  if (apres.ecriture != avant.ecriture) a.push_back(apres.ecriture);
  // ENT is answered even when the value stays, and a key the error lock stops repeats the
  // error.
  if (apres.resultat != avant.resultat || avant.aide ||
      (clic && (apres.derniereTouche == touche::Egal || (avant.erreur && apres.erreur))))
    a.push_back(apres.resultat);
  if (apres.memoire != avant.memoire) a.emplace_back(apres.memoire ? MemoirePleine : MemoireVide);
  return a;
}

}  // namespace tabrelle::parole
