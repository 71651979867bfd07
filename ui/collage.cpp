#include "ui/collage.h"

#include <array>

#include "ui/indices.h"

namespace tabrelle {

namespace {

struct CaractereTouche {
  char16_t c;
  int Index;
};

// The characters of a calculation as it is written or typed: both minus signs, both ways of
// writing × and ÷, the decimal point as the comma, superscripts for the powers.
constexpr auto Caracteres = std::to_array<CaractereTouche>({
    {u'0', 30}, {u'1', 25}, {u'2', 26}, {u'3', 27}, {u'4', 20}, {u'5', 21}, {u'6', 22},
    {u'7', 15}, {u'8', 16}, {u'9', 17}, {u',', 31}, {u'.', 31}, {u'+', 28}, {u'-', 29},
    {u'–', 29}, {u'−', 29}, {u'*', 23}, {u'×', 23}, {u'/', 24}, {u'÷', 24}, {u':', 24},
    {u'(', 18}, {u')', 19}, {u'=', 33}, {u'²', 6},  {u'³', 11}, {u'π', 10}, {u'√', 5},
});

bool Blanc(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

bool FinDeLigne(char16_t c) {
  return c == u'\n' || c == u'\r';
}

}  // namespace

std::optional<int> ToucheDuCaractere(char16_t c) {
  for (const CaractereTouche& l : Caracteres)
    if (l.c == c) return l.Index;
  return std::nullopt;
}

ResultatCollage Colle(Calculatrice& c, std::u16string_view texte) {
  using Issue = ResultatCollage::Issue;
  if (texte.size() > LongueurMaxCollage) return {Issue::TropLong};
  // One line, and the line break that may end it.
  while (!texte.empty() && FinDeLigne(texte.back()))
    texte.remove_suffix(1);
  for (char16_t t : texte)
    if (FinDeLigne(t)) return {Issue::PlusieursLignes};

  ResultatCollage r;
  for (char16_t t : texte) {
    if (Blanc(t)) continue;
    const auto index = ToucheDuCaractere(t);
    if (!index) return {Issue::Inconnu, r.tapes, t};
    c.Touche_Click(*index);
    // A constant formed by a second ×, ÷ or + is what the keys would have done too.
    if (c.Refus != RaisonRefus::Aucune && c.Refus != RaisonRefus::ConstanteFormee)
      return {Issue::Refuse, r.tapes, t};
    ++r.tapes;
  }
  return r;
}

Texte IndiceCollage(const ResultatCollage& r, const Calculatrice& c) {
  using Issue = ResultatCollage::Issue;
  switch (r.issue) {
    case Issue::Complet:
      return {};
    case Issue::Refuse:
      return Texte(u"Collage arrêté à « ") + r.caractere + u" » : " + Texte(IndiceCourant(c));
    case Issue::Inconnu:
      return Texte(u"Collage arrêté : « ") + r.caractere +
             u" » n'est pas une touche de la calculatrice";
    case Issue::TropLong:
      return u"Texte trop long pour être collé : 1 000 caractères au plus";
    case Issue::PlusieursLignes:
      return u"Texte de plusieurs lignes : collez un seul calcul";
  }
  return {};
}

}  // namespace tabrelle
