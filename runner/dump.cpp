/*
 * Writes the calculator, the session and the exact value as JSON, reading them without changing
 * them. The three functions share one pattern: Cle names the value that follows, each Objet or
 * Tableau is closed by its own Fin call, innermost first, and Resultat yields the text at the end.
 * An opening without its closing, or a key without a value, would spoil the whole line.
 */
#include "runner/dump.h"

#include <string>

#include "platform/json.h"

namespace tabrelle {

namespace {

// One writer for both label arrays, whatever their length. `details` chooses the fields: alignment
// and colour for LblEcran, the tag for Label1.
void Etiquettes(Json& j, std::string_view nom, const Etiquette* e, std::size_t n, bool details) {
  j.Cle(nom).Tableau();
  for (std::size_t i = 0; i < n; ++i) {
    j.Objet();
    j.Cle("Caption").Valeur(e[i].Caption);
    j.Cle("Visible").Valeur(e[i].Visible);
    if (details) {
      j.Cle("Alignment").Valeur(e[i].Alignment);
      // The cast has the colour written as a plain unsigned number: 0x400000 comes out as 4194304.
      j.Cle("ForeColor").Valeur(static_cast<unsigned>(e[i].ForeColor));
    } else {
      j.Cle("Tag").Valeur(e[i].Tag);
    }
    j.FinObjet();
  }
  j.FinTableau();
}

}  // namespace

std::string EtatJson(const Calculatrice& c) {
  Json j;
  j.Objet();
  // Champs passes each field's name with a pointer to the member, so a field added to that list
  // enters the dump with no change here. The lambda is generic because the members need not share
  // a type.
  EtatCalcul::Champs([&](std::string_view nom, auto membre) { j.Cle(nom).Valeur(c.*membre); });

  Etiquettes(j, "LblEcran", c.LblEcran.data(), c.LblEcran.size(), true);
  Etiquettes(j, "Label1", c.Label1.data(), c.Label1.size(), false);
  j.Cle("LblAutorise").Objet();
  j.Cle("Visible").Valeur(c.LblAutorise.Visible);
  j.FinObjet();

  j.Cle("Touche").Tableau();
  // No index is written: a key is known by its place in the array, so hidden ones are kept too,
  // with Visible telling them apart.
  for (const Bouton& t : c.Touche) {
    j.Objet();
    j.Cle("Caption").Valeur(t.Caption);
    j.Cle("Visible").Valeur(t.Visible);
    j.Cle("Tag").Valeur(t.Tag);
    j.Cle("Left").Valeur(t.Left);
    j.Cle("Width").Valeur(t.Width);
    j.FinObjet();
  }
  j.FinTableau();

  j.Cle("Aide").Objet();
  j.Cle("Caption").Valeur(c.Aide.Caption);
  j.Cle("Visible").Valeur(c.Aide.Visible);
  j.FinObjet();

  j.Cle("Picture1").Tableau();
  for (const Panneau& p : c.Picture1) {
    j.Objet();
    j.Cle("Visible").Valeur(p.Visible);
    j.FinObjet();
  }
  j.FinTableau();

  j.Cle("Frame1").Objet();
  j.Cle("Visible").Valeur(c.Frame1.Visible);
  j.FinObjet();

  j.Cle("Form1").Objet();
  j.Cle("Left").ValeurSimple(c.Form1.Left);
  j.Cle("Top").ValeurSimple(c.Form1.Top);
  j.Cle("Width").Valeur(c.Form1.Width);
  j.Cle("Height").Valeur(c.Form1.Height);
  j.FinObjet();

  j.Cle("Focus").Valeur(c.Focus);
  j.Cle("Clipboard").Valeur(c.Clipboard.Contenu);

  j.Cle("Drawing").Tableau();
  // Each printed text carries its own font, colour and position, so an entry can be read without
  // those before it.
  for (const Impression& d : c.PanneauSequence().Dessin) {
    j.Objet();
    j.Cle("Text").Valeur(d.Text);
    j.Cle("FontName").Valeur(d.Font.Nom);
    j.Cle("FontSize").Valeur(d.Font.Taille);
    j.Cle("FontBold").Valeur(d.Font.Gras);
    j.Cle("FontItalic").Valeur(d.Font.Italique);
    j.Cle("ForeColor").Valeur(static_cast<unsigned>(d.ForeColor));
    j.Cle("CurrentX").Valeur(d.CurrentX);
    j.Cle("CurrentY").Valeur(d.CurrentY);
    j.FinObjet();
  }
  j.FinTableau();
  j.FinObjet();
  // Resultat is called on a moved `j`, which must not be used afterwards.
  return std::move(j).Resultat();
}

// The announcements come from the caller, since they are part of what Traite returns:
// ExecuteCommande passes those kept in SeanceScript. With none, the array is empty.
std::string SessionJson(const Session& s, const std::vector<Texte>& annonces) {
  Json j;
  j.Objet();
  j.Cle("Indice").Valeur(s.Indice());
  j.Cle("Annonces").Tableau();
  for (const Texte& t : annonces) {
    j.Valeur(t);
  }
  j.FinTableau();
  j.Cle("Historique").Tableau();
  for (const EntreeHistorique& e : s.Calculs().Entrees()) {
    j.Objet();
    j.Cle("Calcul").Valeur(e.Calcul);
    j.Cle("Resultat").Valeur(e.Resultat);
    j.FinObjet();
  }
  j.FinTableau();
  j.Cle("HistoriqueVisible").Valeur(s.HistoriqueVisible());
  j.Cle("Zoom").Valeur(s.Zoom());
  j.Cle("PremierPlan").Valeur(s.PremierPlan());
  // Nothing may have been copied yet. The value is passed on as it is, not dereferenced, which
  // would need the test ExecuteCommande makes.
  j.Cle("PressePapiers").Valeur(s.PressePapiers());
  j.FinObjet();
  return std::move(j).Resultat();
}

std::string ExacteJson(const ReponseExacte& reponse) {
  const TextesExacts t = TextesDe(reponse);
  Json j;
  j.Objet();
  j.Cle("Exacte").Valeur(t.Exacte);
  j.Cle("Numerateur").Valeur(t.Numerateur);
  j.Cle("Denominateur").Valeur(t.Denominateur);
  j.Cle("Decimale").Valeur(t.Decimale);
  j.Cle("Facteurs").Valeur(t.Facteurs);
  j.Cle("Quotient").Valeur(t.Quotient);
  j.Cle("Reste").Valeur(t.Reste);
  j.Cle("PGCD").Valeur(t.PGCD);
  j.FinObjet();
  return std::move(j).Resultat();
}

}  // namespace tabrelle
