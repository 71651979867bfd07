#include "ui/collage.h"

#include <array>

#include "platform/clavier_azerty.h"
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
    const auto index = ToucheDuCaractere(t, c);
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
