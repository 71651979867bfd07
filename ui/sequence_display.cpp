// Draws the sequence on the sequence panel as a line of notation, and moves the start of the
// drawing so that the end of the line stays in sight.
//
// The drawing is recomputed after every key and a sequence may be long, so the start that fits
// is found from widths measured once per token and style, summed from the end of the line;
// only the part that is finally shown is printed.
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calculatrice.h"
#include "core/conception.h"
#include "core/sequence_format.h"
#include "platform/conversions.h"

namespace tabrelle {

namespace {

constexpr std::uint32_t Noir = 0x000000;
constexpr std::uint32_t Bleu = 0xFF0000;
constexpr std::uint32_t Gris = 0x808080;

constexpr std::u16string_view Arial = u"Arial";
constexpr std::u16string_view Times = u"Times New Roman";
constexpr std::u16string_view Symbol = u"Symbol";

constexpr double TaillePetitMoinsUn = 6.75;
constexpr std::u16string_view MoinsUn = u"–1";

Police PoliceBase() {
  return disposition::PoliceDe(disposition::PoliceSequence);
}

// A token drawn in a way of its own: its text, font, colour and top. The inverse functions are
// followed by a small "–1" at the same top.
struct Rendu {
  char16_t jeton;
  std::u16string_view texte;
  std::u16string_view famille;
  double taille;
  std::uint32_t couleur;
  double y;
  bool inverse = false;
};

constexpr std::array<Rendu, 16> Rendus{{
    {jeton::Ans, u"Ans", Arial, 7.5, Bleu, 15},
    {jeton::Min, u"Min", Arial, 7.5, Gris, 15},
    {jeton::MPlus, u"M+", Arial, 7.5, Gris, 15},
    {jeton::RM, u"RM", Arial, 7.5, Gris, 15},
    {jeton::Carre, u"2", Arial, 6.75, Noir, -15},
    {jeton::Cube, u"3", Arial, 6.75, Noir, -15},
    {jeton::Racine, u"√", Symbol, 12, Noir, -75},
    {jeton::Egal, u"↵", Symbol, 10, Noir, -30},
    {jeton::Exposant, u"×10", Arial, 8.25, Noir, 15},
    {jeton::Pi, u"π", Symbol, 12, Noir, -75},
    {jeton::Cosinus, u"cos", Times, 9, Bleu, 0},
    {jeton::Sinus, u"sin", Times, 9, Bleu, 0},
    {jeton::Tangente, u"tan", Times, 9, Bleu, 0},
    {jeton::Acos, u"cos", Times, 9, Bleu, 0, true},
    {jeton::Asin, u"sin", Times, 9, Bleu, 0, true},
    {jeton::Atan, u"tan", Times, 9, Bleu, 0, true},
}};

// Index in Rendus by character code, -1 for the characters drawn as themselves. Every token
// with a way of its own lies below 256.
constexpr std::array<std::int8_t, 256> IndexRendu = [] {
  std::array<std::int8_t, 256> t{};
  t.fill(-1);
  for (std::size_t i = 0; i < Rendus.size(); ++i)
    t[Rendus[i].jeton] = static_cast<std::int8_t>(i);
  return t;
}();

const Rendu* RenduDe(char16_t c) {
  if (c >= IndexRendu.size() || IndexRendu[c] < 0) return nullptr;
  return &Rendus[static_cast<std::size_t>(IndexRendu[c])];
}

enum class Style : std::uint8_t {
  Propre,      // a row of Rendus
  MoinsEleve,  // the sign of an exponent, right after "×10"
  Eleve,       // a character of an exponent
  Ordinaire,   // the character itself at the panel's font
};
constexpr std::size_t NombreStyles = 4;

// The style of s[j] when the drawing starts at index `debut`: only the drawn characters before
// it count, and at most three of them matter.
Style StyleDe(const Texte& s, std::size_t j, std::size_t debut) {
  const auto avant = [&](std::size_t k) -> char16_t { return j >= debut + k ? s[j - k] : 0; };
  const char16_t c = s[j];
  constexpr char16_t X = jeton::Exposant, Moins = jeton::Signe;
  if (c == Moins) return avant(1) == X ? Style::MoinsEleve : Style::Ordinaire;
  if (RenduDe(c)) return Style::Propre;
  const char16_t a1 = avant(1);
  if (EstChiffre(c)) {
    // The first two digits of an exponent, with or without its sign.
    const char16_t a2 = avant(2), a3 = avant(3);
    const bool eleve = a1 == X || (a2 == X && (a1 == Moins || EstChiffre(a1))) ||
                       (a3 == X && a2 == Moins && EstChiffre(a1));
    return eleve ? Style::Eleve : Style::Ordinaire;
  }
  return c >= u'0' && a1 == X ? Style::Eleve : Style::Ordinaire;
}

// What one character adds to CurrentX, in the order the drawing adds it: a shift, the width of
// its text, and the width of the "–1" of an inverse function.
struct Avance {
  double decalage = 0;
  double premier = 0;
  double second = 0;
  double Total() const { return decalage + premier + second; }
};

// Widths measured once per drawing. A print advances by the width of its own text in its own
// font, whatever stands around it, so a character's advance depends on its token and style only.
class Largeurs {
 public:
  explicit Largeurs(const MesureTexte& mesure) : mesure_(mesure) {}

  double Espace() {
    if (!espace_) espace_ = mesure_.Largeur(PoliceBase(), u" ");
    return *espace_;
  }

  Avance De(char16_t c, Style style) {
    const std::size_t s = static_cast<std::size_t>(style);
    if (c < 256) {
      std::uint16_t& rang = rangs_[c * NombreStyles + s];
      if (rang == 0) {
        courants_.push_back(Mesure(c, style));
        rang = static_cast<std::uint16_t>(courants_.size());
      }
      return courants_[rang - 1u];
    }
    for (const auto& [cle, avance] : autres_)
      if (cle.first == c && cle.second == style) return avance;
    autres_.push_back({{c, style}, Mesure(c, style)});
    return autres_.back().second;
  }

 private:
  Avance Mesure(char16_t c, Style style) const {
    Avance a;
    switch (style) {
      case Style::Propre: {
        const Rendu& r = *RenduDe(c);
        Police p{Texte(r.famille), r.taille};
        a.premier = mesure_.Largeur(p, Texte(r.texte));
        if (r.inverse) {
          p.Taille = TaillePetitMoinsUn;
          a.second = mesure_.Largeur(p, Texte(MoinsUn));
        }
        break;
      }
      case Style::MoinsEleve: {
        const Police p{Texte(Arial), 8.25};
        a.decalage = 0.3 * mesure_.Largeur(p, u" ");
        a.premier = mesure_.Largeur(p, Texte(1, c));
        break;
      }
      case Style::Eleve:
        a.premier = mesure_.Largeur(Police{Texte(Arial), 7.5}, Texte(1, c));
        break;
      case Style::Ordinaire:
        a.premier = mesure_.Largeur(PoliceBase(), Texte(1, c));
        break;
    }
    return a;
  }

  const MesureTexte& mesure_;
  std::optional<double> espace_;
  // The advances of the characters below 256 in the order first measured, and by character and
  // style their rank there from 1 (0: not yet measured); a drawing meets a few dozen, and a
  // table of them all was most of its set-up.
  std::array<std::uint16_t, 256 * NombreStyles> rangs_{};
  std::vector<Avance> courants_;
  std::vector<std::pair<std::pair<char16_t, Style>, Avance>> autres_;
};

// As Panneau::Print, with the width already measured.
void Imprime(Panneau& p, std::u16string_view texte, double largeur) {
  p.Dessin.push_back({Texte(texte), p.Font, p.ForeColor, p.CurrentX, p.CurrentY});
  p.CurrentX += largeur;
}

void DessineCaractere(Panneau& p, char16_t c, Style style, const Avance& a) {
  p.ForeColor = Noir;
  switch (style) {
    case Style::Propre: {
      const Rendu& r = *RenduDe(c);
      p.Font = Police{Texte(r.famille), r.taille};
      p.ForeColor = r.couleur;
      p.CurrentY = r.y;
      Imprime(p, r.texte, a.premier);
      if (r.inverse) {
        p.Font.Taille = TaillePetitMoinsUn;
        Imprime(p, MoinsUn, a.second);
      }
      break;
    }
    case Style::MoinsEleve:
      p.Font = Police{Texte(Arial), 8.25};
      p.CurrentX += a.decalage;
      p.CurrentY = -45;
      Imprime(p, std::u16string_view(&c, 1), a.premier);
      break;
    case Style::Eleve:
      p.Font = Police{Texte(Arial), 7.5};
      p.CurrentY = -30;
      Imprime(p, std::u16string_view(&c, 1), a.premier);
      break;
    case Style::Ordinaire:
      p.Font = PoliceBase();
      p.CurrentY = 0;
      Imprime(p, std::u16string_view(&c, 1), a.premier);
      break;
  }
  p.Font = PoliceBase();
  p.CurrentY = 0;
}

void Dessine(Panneau& p, const Texte& s, std::size_t debut, Largeurs& largeurs) {
  p.Cls();
  for (std::size_t j = debut; j < s.size(); ++j) {
    const Style style = StyleDe(s, j, debut);
    DessineCaractere(p, s[j], style, largeurs.De(s[j], style));
  }
}

// Where the drawing from `debut` ends, with the additions made in the drawing's own order so
// that the result is the same to the last bit.
double FinExacte(const Texte& s, std::size_t debut, Largeurs& largeurs) {
  double x = 0;
  for (std::size_t j = debut; j < s.size(); ++j) {
    const Style style = StyleDe(s, j, debut);
    const Avance a = largeurs.De(s[j], style);
    if (style == Style::MoinsEleve) x += a.decalage;
    x += a.premier;
    if (style == Style::Propre && RenduDe(s[j])->inverse) x += a.second;
  }
  return x;
}

// Sums in another order differ from the drawing's by far less than this.
double Marge(double x) {
  return 1e-9 * (std::abs(x) + 1);
}

// The first start from `debut` on whose line ends at `limite` or before. Widths are never
// negative, so a tail of the sequence wider than the limit rules out every start before it;
// only the starts within the last line's width of the end are tried.
std::size_t PremierDebutQuiTient(const Texte& s, std::size_t debut, double limite,
                                 Largeurs& largeurs) {
  const std::size_t n = s.size();
  // Nothing is drawn from the end on: the line cannot get shorter.
  if (debut >= n) return debut;

  // queue[k] is the width of s[n - k .. n) with every character in the style it has when
  // three drawn characters or more stand before it.
  std::vector<double> queue{0};
  std::size_t fin = n;  // queue.back() is the width from s[fin] on
  while (fin > debut + 3) {
    const double t = queue.back() + largeurs.De(s[fin - 1], StyleDe(s, fin - 1, 0)).Total();
    if (t > limite + Marge(t)) break;
    queue.push_back(t);
    --fin;
  }
  // Every start before fin - 3 leaves the tail from fin, which overflows, on its line.
  const auto queueDepuis = [&](std::size_t k) { return k >= n ? 0.0 : queue[n - k]; };
  const std::size_t premier = fin > debut + 3 ? fin - 3 : debut;

  for (std::size_t d = premier; d < n; ++d) {
    double x = queueDepuis(d + 3);
    for (std::size_t j = d; j < d + 3 && j < n; ++j)
      x += largeurs.De(s[j], StyleDe(s, j, d)).Total();
    if (x > limite + Marge(x)) continue;
    if (x <= limite - Marge(x) || !(FinExacte(s, d, largeurs) > limite)) return d;
  }
  return n;
}

}  // namespace

void Calculatrice::AfficheSéquence() {
  Panneau& p = PanneauSequence();
  p.Visible = false;

  Largeurs largeurs(Mesure());
  const std::size_t n = Sequence.size();
  std::size_t debut = DebutAffichage > 1 ? static_cast<std::size_t>(DebutAffichage - 1) : 0;
  // After a drawing the panel's font is Arial 9; a drawing of nothing leaves the font as it was.
  const double w = p.ScaleWidth;
  const double espace = debut < n ? largeurs.Espace() : p.TextWidth(Mesure(), u" ");
  const float limite = static_cast<float>(w - espace);
  const float libre = static_cast<float>(w - 3 * espace);

  // A scroll key pressed just before asks for the start it has set.
  bool defile = false;
  if (!DefilementDemande()) {
    const std::size_t tient = PremierDebutQuiTient(Sequence, debut, limite, largeurs);
    if (tient > debut) {
      defile = true;
      DebutAffichage += static_cast<int>(tient - debut);
      debut = tient;
      MontreDefilement(true);
    }
  }
  Dessine(p, Sequence, debut, largeurs);
  if (defile && debut >= n) {
    // The start has passed the whole sequence: the panel keeps the colour and font of the
    // last character, drawn alone on the way.
    const Rendu* r = RenduDe(Sequence.back());
    p.ForeColor = r ? r->couleur : Noir;
    p.Font = PoliceBase();
  }

  // A short line gets back one character at the next drawing.
  if (libre > p.CurrentX && DebutAffichage > 1) --DebutAffichage;

  OublieDefilement();
  p.Visible = true;
}

}  // namespace tabrelle
