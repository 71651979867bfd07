// The 36 keys of the window by name. The values are the indices of Touche(), in the order of
// the design table.
#pragma once

namespace tabrelle::touche {

// Unscoped so that a name stands for its index: Touche[touche::Egal], Touche_Click(touche::Pi).
enum Index : int {
  Min,             // Min: the value shown into the memory
  MPlus,           // M+
  RM,              // RM: the memory into the calculation
  Correction,      // ←
  Effacement,      // AC
  Racine,          // √
  Carre,           // x²
  Cosinus,         // cos
  Sinus,           // sin
  Tangente,        // tan
  Pi,              // π
  Cube,            // x³
  Acos,            // Acs
  Asin,            // Asn
  Atan,            // Atn
  Sept,            // 7
  Huit,            // 8
  Neuf,            // 9
  Ouvrante,        // (
  Fermante,        // )
  Quatre,          // 4
  Cinq,            // 5
  Six,             // 6
  Multiplication,  // ×
  Division,        // ÷
  Un,              // 1
  Deux,            // 2
  Trois,           // 3
  Addition,        // +
  Soustraction,    // –, also the sign
  Zero,            // 0
  Virgule,         // ,
  Exposant,        // ×10^, shown in scientific writing only
  Egal,            // ENT
  DefileArriere,   // ⇐
  DefileAvant,     // ⇒
  Nombre           // not a key: the count
};

// The key of digit `d`, 0 to 9.
constexpr Index Chiffre(int d) {
  constexpr Index chiffres[] = {Zero, Un, Deux, Trois, Quatre, Cinq, Six, Sept, Huit, Neuf};
  return chiffres[d];
}

// The keys of the keypad's frame come first; the two scroll keys lie in the window.
constexpr bool DansLeClavier(int index) {
  return index >= 0 && index < DefileArriere;
}

}  // namespace tabrelle::touche
