// The calculation is kept as a string of one-character tokens. These are the tokens, the
// constant prefixes, and the classes the key tests compare the last token with.
#pragma once

#include <string_view>

namespace tabrelle {

namespace jeton {
inline constexpr char16_t Ans = u'A';
inline constexpr char16_t Min = u'm';
inline constexpr char16_t MPlus = u'n';
inline constexpr char16_t RM = u'r';
inline constexpr char16_t Pi = u'p';
inline constexpr char16_t Carre = u'²';
inline constexpr char16_t Cube = u'³';
inline constexpr char16_t Racine = u'Ö';
inline constexpr char16_t Cosinus = u'c';
inline constexpr char16_t Sinus = u's';
inline constexpr char16_t Tangente = u't';
inline constexpr char16_t Acos = u'C';
inline constexpr char16_t Asin = u'S';
inline constexpr char16_t Atan = u'T';
inline constexpr char16_t Exposant = u'X';
inline constexpr char16_t Virgule = u',';
inline constexpr char16_t Signe = u'-';         // sign of an exponent or a function argument
inline constexpr char16_t Soustraction = u'–';  // U+2013
inline constexpr char16_t Addition = u'+';
inline constexpr char16_t Multiplication = u'×';
inline constexpr char16_t Division = u'/';
inline constexpr char16_t Ouvrante = u'(';
inline constexpr char16_t Fermante = u')';
inline constexpr char16_t Egal = u'=';
inline constexpr char16_t Constante = u'K';
inline constexpr char16_t Blanc = u' ';
}  // namespace jeton

// Every character a sequence may hold.
inline constexpr std::u16string_view AlphabetSequence = u"0123456789,X-ArpmnÖ²³cstCST+–×/()=K ";

namespace prefixe {
inline constexpr std::u16string_view Multiplication = u"K×  ";
inline constexpr std::u16string_view Addition = u"K+  ";
inline constexpr std::u16string_view Division = u"K/ 1/";
// The evaluation of a constant sequence starts at this 1-based position.
inline constexpr std::size_t DebutCalcul = 4;
}  // namespace prefixe

// The key classes. A class test asks whether the last token is one of these characters.
namespace classe {
inline constexpr std::u16string_view RefuseMemoire = u"m,ÖcstCST";            // Min, M+
inline constexpr std::u16string_view RefuseRappel = u"Amnr²³)p=0123456789,";  // RM
inline constexpr std::u16string_view Chiffres = u"0123456789,";     // ← in constant mode
inline constexpr std::u16string_view RefuseFonction = u"Amn²³)p=";  // √ and the trigonometry
inline constexpr std::u16string_view RefusePuissance = u"mn²³(=+-×/cstCSTÖ–";  // x², x³
inline constexpr std::u16string_view RefuseChiffre = u"Amnr²³)p";              // digits, π
// "(" is also refused after a comma: the typed number would be lost.
inline constexpr std::u16string_view RefuseOuvrante = u"0123456789=²³)Arp-,";
inline constexpr std::u16string_view RefuseFermante = u"+-×/=A–";
inline constexpr std::u16string_view RefuseOperateur = u"(Ö+-/×–";  // ×, ÷, +
inline constexpr std::u16string_view RefuseSoustraction = u"Ö+-/×–";
inline constexpr std::u16string_view RefuseVirgule = u"Amnr²³)(+-×ÖpcstCST";
inline constexpr std::u16string_view RefuseEgal = u"(Ö+-/×,–";
inline constexpr std::u16string_view RefuseAns = u"Amnr²³)p0123456789,";  // the A shortcut
}  // namespace classe

inline bool DansClasse(char16_t c, std::u16string_view classe) {
  return classe.find(c) != std::u16string_view::npos;
}

}  // namespace tabrelle
