#include "runner/dump.h"

#include <cmath>
#include <string>

#include "platform/conversions.h"
#include "platform/nombres_ascii.h"

namespace tabrelle {

namespace {

// 17 significant digits as printf's %.17g writes them in the C locale, whatever the locale in
// force: fixed for exponents -4 to 16, scientific beyond, without trailing zeros.
std::string Dix7Chiffres(double x) {
  const std::string e = ascii::Scientifique(x, 16);  // [-]d.dddddddddddddddde±XX
  const std::size_t pe = e.find('e');
  const bool negatif = e.front() == '-';
  std::string chiffres;
  for (std::size_t i = negatif ? 1 : 0; i < pe; ++i)
    if (e[i] != '.') chiffres += e[i];
  const int exposant = std::stoi(e.substr(pe + 1));
  std::string s = negatif ? "-" : "";
  const auto sansZeros = [](std::string f) {
    while (!f.empty() && f.back() == '0')
      f.pop_back();
    return f;
  };
  if (exposant >= -4 && exposant < 17) {
    std::string entier, fraction;
    if (exposant >= 0) {
      entier = chiffres.substr(0, static_cast<std::size_t>(exposant) + 1);
      fraction = chiffres.substr(static_cast<std::size_t>(exposant) + 1);
    } else {
      entier = "0";
      fraction = std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    }
    fraction = sansZeros(fraction);
    s += entier;
    if (!fraction.empty()) s += '.' + fraction;
    return s;
  }
  const std::string fraction = sansZeros(chiffres.substr(1));
  s += chiffres.front();
  if (!fraction.empty()) s += '.' + fraction;
  return s + e.substr(pe);
}

class Json {
 public:
  void Debut() {
    texte_ += '{';
    premier_ = true;
  }
  void Fin() {
    texte_ += '}';
    premier_ = false;
  }
  void DebutTableau() {
    texte_ += '[';
    premier_ = true;
  }
  void FinTableau() {
    texte_ += ']';
    premier_ = false;
  }

  Json& Cle(std::string_view cle) {
    Virgule();
    Chaine(cle);
    texte_ += ':';
    premier_ = true;  // the value that follows takes no comma
    return *this;
  }
  void Element() {
    Virgule();
    premier_ = true;
  }

  void Valeur(const Texte& t) {
    Virgule();
    Chaine(VersUtf8(t));
  }
  void Valeur(bool b) {
    Virgule();
    texte_ += b ? "true" : "false";
  }
  void Valeur(int n) {
    Virgule();
    texte_ += std::to_string(n);
  }
  void Valeur(unsigned n) {
    Virgule();
    texte_ += std::to_string(n);
  }
  void Valeur(double x) {
    Virgule();
    if (std::isnan(x)) {
      texte_ += "\"nan\"";
    } else if (std::isinf(x)) {
      texte_ += x > 0 ? "\"inf\"" : "\"-inf\"";
    } else {
      texte_ += Dix7Chiffres(x);
    }
  }
  // A single-precision value, written as the shortest text that reads back to it.
  void ValeurSimple(float x) {
    Virgule();
    texte_ += ascii::PlusCourt(x);
  }
  void Nul() {
    Virgule();
    texte_ += "null";
  }

  std::string Resultat() && { return std::move(texte_); }

 private:
  void Virgule() {
    if (!premier_) texte_ += ',';
    premier_ = false;
  }
  void Chaine(std::string_view s) {
    texte_ += '"';
    for (unsigned char c : s) {
      switch (c) {
        case '"':
          texte_ += "\\\"";
          break;
        case '\\':
          texte_ += "\\\\";
          break;
        case '\n':
          texte_ += "\\n";
          break;
        case '\r':
          texte_ += "\\r";
          break;
        case '\t':
          texte_ += "\\t";
          break;
        default:
          if (c < 0x20) {
            constexpr char Hex[] = "0123456789abcdef";
            texte_ += "\\u00";
            texte_ += Hex[c >> 4];
            texte_ += Hex[c & 15];
          } else {
            texte_ += static_cast<char>(c);
          }
      }
    }
    texte_ += '"';
  }

  std::string texte_;
  bool premier_ = true;
};

void Etiquettes(Json& j, std::string_view nom, const Etiquette* e, std::size_t n, bool details) {
  j.Cle(nom).DebutTableau();
  for (std::size_t i = 0; i < n; ++i) {
    j.Element();
    j.Debut();
    j.Cle("Caption").Valeur(e[i].Caption);
    j.Cle("Visible").Valeur(e[i].Visible);
    if (details) {
      j.Cle("Alignment").Valeur(e[i].Alignment);
      j.Cle("ForeColor").Valeur(static_cast<unsigned>(e[i].ForeColor));
    } else {
      j.Cle("Tag").Valeur(e[i].Tag);
    }
    j.Fin();
  }
  j.FinTableau();
}

}  // namespace

std::string EtatJson(const Calculatrice& c) {
  Json j;
  j.Debut();
  EtatCalcul::Champs([&](std::string_view nom, auto membre) { j.Cle(nom).Valeur(c.*membre); });

  Etiquettes(j, "LblEcran", c.LblEcran.data(), c.LblEcran.size(), true);
  Etiquettes(j, "Label1", c.Label1.data(), c.Label1.size(), false);
  j.Cle("LblAutorise").Debut();
  j.Cle("Visible").Valeur(c.LblAutorise.Visible);
  j.Fin();

  j.Cle("Touche").DebutTableau();
  for (const Bouton& t : c.Touche) {
    j.Element();
    j.Debut();
    j.Cle("Caption").Valeur(t.Caption);
    j.Cle("Visible").Valeur(t.Visible);
    j.Cle("Tag").Valeur(t.Tag);
    j.Cle("Left").Valeur(t.Left);
    j.Cle("Width").Valeur(t.Width);
    j.Fin();
  }
  j.FinTableau();

  j.Cle("Aide").Debut();
  j.Cle("Caption").Valeur(c.Aide.Caption);
  j.Cle("Visible").Valeur(c.Aide.Visible);
  j.Fin();

  j.Cle("Picture1").DebutTableau();
  for (const Panneau& p : c.Picture1) {
    j.Element();
    j.Debut();
    j.Cle("Visible").Valeur(p.Visible);
    j.Fin();
  }
  j.FinTableau();

  j.Cle("Frame1").Debut();
  j.Cle("Visible").Valeur(c.Frame1.Visible);
  j.Fin();

  j.Cle("Form1").Debut();
  j.Cle("Left").ValeurSimple(c.Form1.Left);
  j.Cle("Top").ValeurSimple(c.Form1.Top);
  j.Cle("Width").Valeur(c.Form1.Width);
  j.Cle("Height").Valeur(c.Form1.Height);
  j.Fin();

  j.Cle("Focus").Valeur(c.Focus);
  if (c.Clipboard.Contenu)
    j.Cle("Clipboard").Valeur(*c.Clipboard.Contenu);
  else
    j.Cle("Clipboard").Nul();

  j.Cle("Drawing").DebutTableau();
  for (const Impression& d : c.PanneauSequence().Dessin) {
    j.Element();
    j.Debut();
    j.Cle("Text").Valeur(d.Text);
    j.Cle("FontName").Valeur(d.Font.Nom);
    j.Cle("FontSize").Valeur(d.Font.Taille);
    j.Cle("FontBold").Valeur(d.Font.Gras);
    j.Cle("FontItalic").Valeur(d.Font.Italique);
    j.Cle("ForeColor").Valeur(static_cast<unsigned>(d.ForeColor));
    j.Cle("CurrentX").Valeur(d.CurrentX);
    j.Cle("CurrentY").Valeur(d.CurrentY);
    j.Fin();
  }
  j.FinTableau();
  j.Fin();
  return std::move(j).Resultat();
}

std::string SessionJson(const Session& s, const std::vector<Texte>& annonces) {
  Json j;
  j.Debut();
  j.Cle("Indice").Valeur(s.Indice());
  j.Cle("Annonces").DebutTableau();
  for (const Texte& t : annonces) {
    j.Element();
    j.Valeur(t);
  }
  j.FinTableau();
  j.Cle("Historique").DebutTableau();
  for (const EntreeHistorique& e : s.Calculs().Entrees()) {
    j.Element();
    j.Debut();
    j.Cle("Calcul").Valeur(e.Calcul);
    j.Cle("Resultat").Valeur(e.Resultat);
    j.Fin();
  }
  j.FinTableau();
  j.Cle("HistoriqueVisible").Valeur(s.HistoriqueVisible());
  j.Cle("Zoom").Valeur(s.Zoom());
  j.Cle("PremierPlan").Valeur(s.PremierPlan());
  if (s.PressePapiers())
    j.Cle("PressePapiers").Valeur(*s.PressePapiers());
  else
    j.Cle("PressePapiers").Nul();
  j.Fin();
  return std::move(j).Resultat();
}

}  // namespace tabrelle
