// The operators, the parentheses and "=": the two-stage accumulation of each level.
#include "core/calculatrice.h"
#include "eval/balayage.h"

namespace tabrelle::evaluation {

namespace {

void ErreurDivision(Balayage& b) {
  SignaleErreur(b, u"Division ??");
}

// The operand has ended: its exponent is applied, then the functions waiting for it.
void TermineOperande(Balayage& b) {
  if (b.c.SaisieExposant) FinitExposant(b);
  AppliqueFonctionsEnAttente(b);
}

// Valeur is the right operand of the level's waiting operator; the term it ends goes into the
// sum.
void ReplieSomme(Balayage& b) {
  Calculatrice& c = b.c;
  const int n = c.Niveau;
  double& somme = c.SommeNiveau[n];
  double& produit = c.ProduitNiveau[n];
  switch (c.OperateurNiveau[n]) {
    case '-':
      somme -= c.Valeur;
      break;
    case '*':
      produit *= c.Valeur;
      somme += produit;
      break;
    case '/':
      if (c.Valeur == 0) {
        ErreurDivision(b);
        break;
      }
      produit /= c.Valeur;
      somme += produit;
      break;
    default:
      somme += c.Valeur;
  }
}

// Valeur goes into the term being built; after "–" the term carries the sign.
void ReplieProduit(Balayage& b) {
  Calculatrice& c = b.c;
  const int n = c.Niveau;
  double& produit = c.ProduitNiveau[n];
  switch (c.OperateurNiveau[n]) {
    case '-':
      produit = -produit * c.Valeur;
      break;
    case '/':
      if (c.Valeur == 0) {
        ErreurDivision(b);
        break;
      }
      produit /= c.Valeur;
      break;
    default:
      produit *= c.Valeur;
  }
}

}  // namespace

void ArreteSurErreur(Balayage& b, const Texte& message) {
  Calculatrice& c = b.c;
  SignaleErreur(b, message);
  // Nothing is being typed any more, so that the panel shows the message.
  c.SaisieEnCours = false;
  c.SaisieExposant = false;
  c.ExposantAttendu = false;
}

void EtapeAddition(Balayage& b, char operateur) {
  Calculatrice& c = b.c;
  TermineOperande(b);
  const int n = c.Niveau;
  const char attente = c.OperateurNiveau[n];
  ReplieSomme(b);
  c.SaisieEnCours = false;
  if (c.Erreur) return;

  // After a product the panel shows the term just completed, not the sum.
  c.Valeur = attente == '*' || attente == '/' ? c.ProduitNiveau[n] : c.SommeNiveau[n];
  c.ProduitNiveau[n] = 1;
  // A subtraction with nothing before it negates: the panel then shows only a part.
  const bool partiel = c.Valeur != c.SommeNiveau[n] || (operateur == '-' && attente == '\0');
  b.etat = b.dernier && partiel ? EtatResultat::Partiel : EtatResultat::Valeur;
  EcritValeur(b);
  c.OperateurNiveau[n] = operateur;
  c.SaisieNombre.clear();
}

void EtapeProduit(Balayage& b, char operateur) {
  Calculatrice& c = b.c;
  TermineOperande(b);
  ReplieProduit(b);
  if (c.Erreur) {
    c.SaisieEnCours = false;
    return;
  }

  const int n = c.Niveau;
  c.Valeur = c.ProduitNiveau[n];
  EcritValeur(b);
  const bool autreTerme = b.soustractionApresDebut || b.contientAddition;
  b.etat = b.dernier && c.Valeur != c.SommeNiveau[n] && autreTerme ? EtatResultat::Partiel
                                                                   : EtatResultat::Valeur;
  c.SaisieEnCours = false;
  c.OperateurNiveau[n] = operateur;
  c.SaisieNombre.clear();
}

void EtapeOuvrante(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.Niveau >= NiveauMax) {
    ArreteSurErreur(b, u"Parenthèse ??");
    return;
  }
  const int n = ++c.Niveau;
  c.SommeNiveau[n] = 0;
  c.ProduitNiveau[n] = 1;
  c.OperateurNiveau[n] = '\0';
  c.Valeur = 0;
  EcritValeur(b);
  c.SaisieNombre.clear();
  c.SaisieEnCours = true;
}

void EtapeFermante(Balayage& b) {
  Calculatrice& c = b.c;
  if (c.Niveau == 0) {
    ArreteSurErreur(b, u"Parenthèse ??");
    return;
  }
  TermineOperande(b);
  ReplieSomme(b);
  c.SaisieEnCours = false;
  c.SaisieNombre.clear();
  if (c.Erreur) return;
  // The parenthesis becomes the operand of the enclosing level.
  c.Valeur = c.SommeNiveau[c.Niveau];
  EcritValeur(b);
  --c.Niveau;
}

void EtapeEgal(Balayage& b) {
  Calculatrice& c = b.c;
  b.etat = EtatResultat::Resultat;
  if (c.SaisieExposant) FinitExposant(b);
  // Every level still open is closed in turn.
  while (c.Niveau >= 0) {
    AppliqueFonctionsEnAttente(b);
    ReplieSomme(b);
    if (c.Erreur) break;
    c.Valeur = c.SommeNiveau[c.Niveau];
    --c.Niveau;
  }
  c.Niveau = 0;
  if (!c.Erreur) EcritValeur(b);
  c.SaisieEnCours = false;
  c.Reponse = c.Valeur;
  // Only Min and M+ may follow; a calculation that goes on after them starts from the result
  // alone, as one restarted from the answer would.
  c.SommeNiveau[0] = 0;
  c.ProduitNiveau[0] = 1;
  c.OperateurNiveau[0] = '\0';
}

}  // namespace tabrelle::evaluation
