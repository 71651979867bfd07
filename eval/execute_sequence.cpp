// The frame of an evaluation: where it starts from, the reset, the scan with its dispatch, and
// the colour of the result.
#include "core/calculatrice.h"
#include "core/sequence_format.h"
#include "eval/balayage.h"
#include "eval/couleurs_resultat.h"
#include "platform/conversions.h"

namespace tabrelle {

namespace evaluation {

namespace {

void Reinitialise(Calculatrice& c) {
  c.Valeur = 0;
  c.MantisseSaisie = 0;
  c.ChaineDecimale = u"0";
  c.ChaineMantisse = u"0";
  c.ChaineExposant.clear();
  c.SaisieNombre.clear();
  c.SaisieEnCours = false;
  c.Erreur = false;
  c.ExposantAttendu = false;
  c.SaisieExposant = false;
  c.Niveau = 0;
  c.OperateurNiveau.fill('\0');
  c.SommeNiveau.fill(0);
  c.ProduitNiveau.fill(1);
  // The factors are written with their positions: only the positions need clearing.
  for (auto& attentes : c.EnAttente)
    for (FonctionEnAttente& f : attentes)
      f.Position = 0;
}

void EtapeJeton(Balayage& b, char16_t t, char16_t suivi) {
  Calculatrice& c = b.c;
  switch (t) {
    case jeton::Ans:
      EtapeAns(b);
      return;
    case jeton::Min:
      EtapeMin(b);
      return;
    case jeton::MPlus:
      EtapeMPlus(b);
      return;
    case jeton::RM:
      EtapeRappelMemoire(b);
      return;
    case jeton::Pi:
      EtapePi(b);
      return;
    case jeton::Carre:
      EtapePuissance(b, 2);
      return;
    case jeton::Cube:
      EtapePuissance(b, 3);
      return;
    case jeton::Exposant:
      EtapeExposant(b);
      return;
    case jeton::Signe:
      EtapeSigne(b);
      return;
    case jeton::Addition:
      EtapeAddition(b, '+');
      return;
    case jeton::Soustraction:
      EtapeAddition(b, '-');
      return;
    case jeton::Multiplication:
      EtapeProduit(b, '*');
      return;
    case jeton::Division:
      EtapeProduit(b, '/');
      return;
    case jeton::Ouvrante:
      EtapeOuvrante(b);
      return;
    case jeton::Fermante:
      EtapeFermante(b);
      return;
    case jeton::Egal:
      if (c.ModeConstant)
        EtapeEgalConstant(b);
      else
        EtapeEgal(b);
      return;
    default:
      if (EstChiffre(t) || t == jeton::Virgule)
        EtapeChiffre(b, t, suivi);
      else
        EtapeFonction(b, t);  // any other character, the prefix's blanks, is skipped
  }
}

std::uint32_t Couleur(const Balayage& b) {
  if (b.etat == EtatResultat::Resultat) return CouleurResultat;
  if (b.etat == EtatResultat::Partiel || b.c.Niveau > 0) return CouleurPartiel;
  return CouleurValeur;
}

}  // namespace

void Evalue(Calculatrice& c) {
  // The sequence is evaluated again after every key: its M+ and its Ans act only once.
  c.RepartDuDepart();
  Reinitialise(c);

  const Texte& s = c.Sequence;
  Balayage b(c);
  const auto soustraction = s.find(jeton::Soustraction);
  b.soustractionApresDebut = soustraction != Texte::npos && soustraction > 0;
  b.contientAddition = s.find(jeton::Addition) != Texte::npos;

  const std::size_t debut = s.front() == jeton::Constante ? prefixe::DebutCalcul : 1;
  // The scan ends at the first error: the tokens after it would write their values over the
  // message while the keypad is locked. The keys build such a sequence only in one go, as a
  // constant prefix whose operand fails (1/r–9× with an empty memory).
  for (std::size_t i = debut; i <= s.size() && !c.Erreur; ++i) {
    b.position = static_cast<int>(i);
    b.dernier = i == s.size();
    if (!c.SaisieEnCours && !c.SaisieExposant) c.SaisieNombre.clear();
    EtapeJeton(b, s[i - 1], b.dernier ? u'\0' : s[i]);
    if (c.SaisieExposant && c.ExposantAttendu && !c.SaisieNombre.empty() && c.SaisieNombre != u"-")
      c.ExposantAttendu = false;
  }

  EcritEnAttente(b);

  const std::uint32_t couleur = Couleur(b);
  for (Etiquette& e : c.LblEcran)
    e.ForeColor = couleur;
}

}  // namespace evaluation

void Calculatrice::ExécuteSéquence() {
  SigneApproximation().Visible = false;
  if (Sequence.empty()) {
    Initialisation();
    return;
  }
  evaluation::Evalue(*this);
}

}  // namespace tabrelle
