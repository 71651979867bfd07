#include "ui/collage.h"

#include <array>

#include "platform/clavier_azerty.h"
#include "platform/conversions.h"
#include "ui/indices.h"
#include "ui/keyboard.h"

namespace tabrelle {

namespace {

struct CaractereTouche {
  char16_t c;
  int Index;
};

// The characters a calculation is written with that the French keyboard has no key for:
// the other minus signs, × and ÷, the powers, π and √.
constexpr auto Ecrits = std::to_array<CaractereTouche>({
    {u'–', touche::Soustraction},
    {u'−', touche::Soustraction},
    {u'×', touche::Multiplication},
    {u'÷', touche::Division},
    {u'²', touche::Carre},
    {u'³', touche::Cube},
    {u'π', touche::Pi},
    {u'√', touche::Racine},
});

// Keys that edit or move rather than write: a pasted text never presses them.
bool ToucheQuiEcrit(int index) {
  return index != touche::Correction && index != touche::Effacement &&
         index != touche::DefileArriere && index != touche::DefileAvant;
}

bool Blanc(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

bool FinDeLigne(char16_t c) {
  return c == u'\n' || c == u'\r';
}

bool Entre(char32_t c, char32_t bas, char32_t haut) {
  return c >= bas && c <= haut;
}

// What a character that does not show as itself is, or nothing for one that does.
std::u16string_view Nature(char32_t c) {
  if (c < 0x20 || Entre(c, 0x7F, 0x9F)) return u"caractère de contrôle";
  if (c == 0x061C || c == 0x200E || c == 0x200F || Entre(c, 0x202A, 0x202E) ||
      Entre(c, 0x2066, 0x2069))
    return u"marque de direction";
  if (c == 0x00AD || Entre(c, 0x200B, 0x200D) || Entre(c, 0x2060, 0x2064) || c == 0xFEFF ||
      Entre(c, 0xFE00, 0xFE0F) || Entre(c, 0xE0000, 0xE0FFF))
    return u"caractère invisible";
  if (c == 0x2028 || c == 0x2029) return u"séparateur de ligne";
  if (Entre(c, 0x0300, 0x036F) || Entre(c, 0x1AB0, 0x1AFF) || Entre(c, 0x1DC0, 0x1DFF) ||
      Entre(c, 0x20D0, 0x20FF) || Entre(c, 0xFE20, 0xFE2F))
    return u"accent seul";
  if (Entre(c, 0xD800, 0xDFFF)) return u"moitié de caractère";
  if (Entre(c, 0xE000, 0xF8FF) || c >= 0xF0000 || (c & 0xFFFE) == 0xFFFE)
    return u"caractère sans dessin";
  return {};
}

}  // namespace

std::optional<int> ToucheDuCaractere(char16_t c, const Calculatrice& calc) {
  for (const CaractereTouche& l : Ecrits)
    if (l.c == c) return l.Index;
  // Everything else as typing the character on the French keyboard does.
  const auto code = TraduitCaractere(c);
  if (!code) return std::nullopt;
  const auto effet = clavier::Raccourci(
      code->KeyCode, code->Shift,
      {calc.DefileArriereVisible(), calc.DefileAvantVisible(), calc.ModeScientifique()});
  if (!effet || effet->action != clavier::Action::Touche || !ToucheQuiEcrit(effet->Index))
    return std::nullopt;
  return effet->Index;
}

ResultatCollage Colle(Calculatrice& c, std::u16string_view texte,
                      const std::function<void(const Calculatrice&)>& apresTouche) {
  using Issue = ResultatCollage::Issue;
  if (texte.size() > LongueurMaxCollage) return {Issue::TropLong};
  // One line, and the line break that may end it.
  while (!texte.empty() && FinDeLigne(texte.back()))
    texte.remove_suffix(1);
  for (char16_t t : texte)
    if (FinDeLigne(t)) return {Issue::PlusieursLignes};

  ResultatCollage r;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char16_t t = texte[i];
    if (Blanc(t)) continue;
    const auto index = ToucheDuCaractere(t, c);
    if (!index) return {Issue::Inconnu, r.tapes, PointDeCode(texte.substr(i))};
    c.Touche_Click(*index);
    if (apresTouche) apresTouche(c);
    // A constant formed by a second ×, ÷ or + is what the keys would have done too.
    if (c.Refus != RaisonRefus::Aucune && c.Refus != RaisonRefus::ConstanteFormee)
      return {Issue::Refuse, r.tapes, t};
    ++r.tapes;
  }
  return r;
}

Texte CiteCaractere(char32_t caractere) {
  if (const std::u16string_view nature = Nature(caractere); !nature.empty()) {
    constexpr char Hex[] = "0123456789ABCDEF";
    Texte code = u"U+";
    for (int decalage = caractere > 0xFFFF ? 16 : 12; decalage >= 0; decalage -= 4)
      code += static_cast<char16_t>(Hex[(caractere >> decalage) & 15]);
    return code + u" (" + Texte(nature) + u")";
  }
  Texte cite = u"« ";
  AjouteUtf16(cite, caractere);
  return cite + u" »";
}

Texte IndiceCollage(const ResultatCollage& r, const Calculatrice& c) {
  using Issue = ResultatCollage::Issue;
  switch (r.issue) {
    case Issue::Complet:
      return {};
    case Issue::Refuse:
      return u"Collage arrêté à " + CiteCaractere(r.caractere) + u" : " + Texte(IndiceCourant(c));
    case Issue::Inconnu:
      return u"Collage arrêté : " + CiteCaractere(r.caractere) +
             u" n'est pas une touche de la calculatrice";
    case Issue::TropLong:
      return u"Texte trop long pour être collé : 1 000 caractères au plus";
    case Issue::PlusieursLignes:
      return u"Texte de plusieurs lignes : collez un seul calcul";
  }
  return {};
}

}  // namespace tabrelle
