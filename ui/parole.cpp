#include "ui/parole.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "core/touches.h"
#include "platform/clavier_azerty.h"
#include "platform/conversions.h"
#include "ui/historique.h"
#include "ui/indices.h"
#include "ui/textes_touches.h"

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
    {jeton::Cosinus, u"cosinus de"},
    {jeton::Sinus, u"sinus de"},
    {jeton::Tangente, u"tangente de"},
    {jeton::Acos, u"arc cosinus de"},
    {jeton::Asin, u"arc sinus de"},
    {jeton::Atan, u"arc tangente de"},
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

// A key by its accessible name, as said within a sentence: "moins", "parenthèse fermante".
Texte MotsTouche(int index) {
  if (index == touche::Egal) return u"Entrée";
  Texte nom = DepuisUtf8(NomTouche(index));
  if (!nom.empty() && nom.front() >= u'A' && nom.front() <= u'Z') nom.front() += u'a' - u'A';
  return nom;
}

bool DansNombre(char16_t t) {
  return (t >= u'0' && t <= u'9') || t == jeton::Virgule;
}

// The caption of the visible label among the mantissa and the decimal text.
const Etiquette& Principale(const Calculatrice& c) {
  return c.EcranMantisse().Visible ? c.EcranMantisse() : c.EcranDecimal();
}

// The keys of the help that read in English.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 2> NomsFrancais{{
    {u"Page Down", u"Page suivante"},
    {u"Page Up", u"Page précédente"},
}};

bool Chiffre(char16_t t) {
  return t >= u'0' && t <= u'9';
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
  const std::u16string_view dit = ParoleRefus(raison);
  return Texte(dit.empty() ? ToucheRefusee : dit);
}

Texte Ecrit(char16_t t) {
  if (DansNombre(t)) return {};
  return Texte(MotsDe(t));
}

bool DitParEcho(char16_t t) {
  return t == jeton::Addition;
}

Texte Efface(std::u16string_view retire) {
  Texte mots;
  for (std::size_t i = 0; i < retire.size();) {
    std::size_t fin = i;
    while (fin < retire.size() && DansNombre(retire[fin]))
      ++fin;
    if (fin > i) {
      Ajoute(mots, retire.substr(i, fin - i) == u"," ? u"virgule" : retire.substr(i, fin - i));
      i = fin;
    } else {
      Ajoute(mots, MotsDe(retire[i++]));
    }
  }
  return u"effacé : " + mots;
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
    int blancs = 0;
    for (char16_t ch : Rogne(brute)) {
      // A rule is a line of dashes: it is only drawn.
      if (ch == u'—') continue;
      if (Blanc(ch)) {
        ++blancs;
        continue;
      }
      // Blanks that align a colon are one space; a wider gap parts two columns ("Pi : P     Ans :
      // A"), which are said as two entries.
      if (blancs > 0 && !ligne.empty()) ligne += blancs > 1 && ch != u':' ? u" ; " : u" ";
      blancs = 0;
      ligne += ch;
    }
    // The power of ten is drawn as ×10 and a mark above it.
    for (std::size_t p; (p = ligne.find(u"×10¨")) != Texte::npos;)
      ligne.replace(p, 4, u"Fois 10 puissance");
    // The keys by the names a French keyboard gives them.
    for (const auto& [anglais, francais] : NomsFrancais)
      for (std::size_t p; (p = ligne.find(anglais)) != Texte::npos;)
        ligne.replace(p, anglais.size(), francais);
    if (!ligne.empty()) lignes.push_back(std::move(ligne));
  }
  return lignes;
}

bool DemandeLigneAide(const CodeTouche& appui) {
  return appui.KeyCode == CodeToucheNommee(ToucheNommee::Shift);
}

Texte LigneAideSuivante(const Calculatrice& c, std::size_t& ligne) {
  const std::vector<Texte> lignes = LignesAide(c);
  if (lignes.empty()) return {};
  ligne = ligne + 1 < lignes.size() ? ligne + 1 : 0;
  return lignes[ligne];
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
  return {.sequence = c.Sequence,
          .resultat = Resultat(c),
          .erreur = c.Erreur,
          .clics = c.ToucheClics,
          .derniereTouche = c.DerniereTouche,
          .refus = c.ToucheRefusees,
          .memoire = c.MemoireIndiquee(),
          .ecriture = c.LibelleMode().Caption,
          .aide = c.AideOuverte()};
}

std::vector<Texte> Annonces(const Releve& avant, const Releve& apres, const Calculatrice& c,
                            bool echo) {
  if (apres.aide) {
    if (avant.aide) return {};
    std::vector<Texte> a = LignesAide(c);
    a.resize(std::min<std::size_t>(a.size(), 1));
    a.emplace_back(GuideAide);
    return a;
  }
  std::vector<Texte> a;
  const bool clic = apres.clics != avant.clics;
  const bool refus = apres.refus != avant.refus;
  if (refus) a.push_back(Refus(c.Refus));
  if (apres.ecriture != avant.ecriture) a.push_back(apres.ecriture);

  // What the key wrote or took away, in words. A digit typed on the keyboard is said by the
  // screen reader's own echo, and the number it makes is on the panel: it is not said again,
  // nor is "plus" after the echo of "+".
  bool saisie = false;
  if (clic && !refus && apres.sequence != avant.sequence) {
    const Texte& s = apres.sequence;
    if (apres.derniereTouche == touche::Correction && avant.sequence.starts_with(s)) {
      a.push_back(Efface(std::u16string_view(avant.sequence).substr(s.size())));
    } else if (!s.empty() && s.back() != jeton::Egal) {
      if (Texte mots = Ecrit(s.back()); !mots.empty() && !(echo && DitParEcho(s.back())))
        a.push_back(std::move(mots));
      // After a function, "(" or a sign the panel waits for the operand: its 0 is no value.
      const bool attend = DansClasse(s.back(), u"ÖcstCST(-");
      saisie =
          attend || (echo && !c.ResultatAffiche() && (DansNombre(s.back()) || Chiffre(s.back())));
    }
  }

  // ENT is answered even when the value stays, and a key the error lock stops repeats the
  // error.
  const bool egal = clic && apres.derniereTouche == touche::Egal;
  if ((apres.resultat != avant.resultat && !saisie) || avant.aide ||
      (clic && (egal || (avant.erreur && apres.erreur))))
    a.push_back(apres.resultat);
  // A key refused on the way to this result is recalled with it.
  if (egal && !refus && c.TraceRefus.raison != RaisonRefus::Aucune && !c.Sequence.empty() &&
      c.Sequence.back() == jeton::Egal) {
    a.push_back(u"Attention, touche " + MotsTouche(c.TraceRefus.touche) +
                u" refusée dans ce calcul");
  }
  if (apres.memoire != avant.memoire) a.emplace_back(apres.memoire ? MemoirePleine : MemoireVide);
  return a;
}

bool DitIndice(const Calculatrice& c, std::u16string_view indice) {
  if (c.Refus != RaisonRefus::Aucune && c.Refus != RaisonRefus::ClavierVerrouille &&
      indice == IndiceRefus(c.Refus))
    return false;
  return indice != RappelRefus(c);
}

Texte Zoom(double zoom, bool maximal) {
  Texte t = u"zoom " + Nombre(LocaleTextFromNumber(zoom, u','));
  if (maximal) t += u", le plus grand pour cet écran";
  return t;
}

Texte Historique(bool visible) {
  return visible ? u"historique affiché" : u"historique fermé";
}

Texte PremierPlan(bool oui) {
  return oui ? u"toujours au premier plan" : u"premier plan quitté";
}

Texte CopieTableur(std::u16string_view texte) {
  return u"copié pour le tableur : " + Texte(texte);
}

Texte Colle(std::u16string_view sequenceAvant, const Calculatrice& c) {
  const Texte& s = c.Sequence;
  const bool suite =
      !sequenceAvant.empty() && s.starts_with(sequenceAvant) && sequenceAvant.back() != jeton::Egal;
  return u"collé : " + CalculLisible(suite ? s.substr(sequenceAvant.size()) : s);
}

}  // namespace tabrelle::parole
