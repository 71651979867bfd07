// Ctrl+V: the clipboard's text typed as keys, character by character.
#pragma once

#include <functional>

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/calculatrice.h"

namespace tabrelle {

inline constexpr std::size_t LongueurMaxCollage = 1000;

// The key a pasted character presses, as typing it would (`c` gives the keyboard table's
// conditions); nothing for a character no key types, or that only edits (AC, ←) or moves.
// Blanks are skipped by the paste itself.
std::optional<int> ToucheDuCaractere(char16_t caractere, const Calculatrice& c);

struct ResultatCollage {
  enum class Issue {
    Complet,          // every character was typed
    Refuse,           // a key was refused: Calculatrice::Refus says why
    Inconnu,          // a character no key types
    TropLong,         // more than LongueurMaxCollage characters: nothing typed
    PlusieursLignes,  // a line break after the first line: nothing typed
  };
  Issue issue = Issue::Complet;
  std::size_t tapes = 0;   // characters typed before the stop
  char32_t caractere = 0;  // the character that stopped it, a whole code point
};

// Types `texte` into the calculator, up to the first refused or unknown character.
// `apresTouche`, when given, is called after each key typed.
ResultatCollage Colle(Calculatrice& c, std::u16string_view texte,
                      const std::function<void(const Calculatrice&)>& apresTouche = {});

// A character as a hint quotes it: « x » for one that shows as itself, its code and what it is
// for a control, an invisible or direction mark or a lone accent, which would not show or would
// reorder the hint around it: "U+202E (marque de direction)".
Texte CiteCaractere(char32_t caractere);

// The hint for a paste that stopped; empty when it did not.
Texte IndiceCollage(const ResultatCollage& r, const Calculatrice& c);

}  // namespace tabrelle
