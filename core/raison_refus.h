// Why the last key was refused. The key steps set it; the window words it as a hint. It is
// no part of what the calculator shows, so the runner never prints it.
#pragma once

#include <cstdint>

namespace tabrelle {

enum class RaisonRefus : std::uint8_t {
  Aucune,                   // the last key was accepted
  ClavierVerrouille,        // an error message locks the keypad
  LongueurMaximale,         // the sequence is at its length limit
  SequenceVide,             // the key needs something before it
  RienACorriger,            // ← on an empty calculation
  ModeConstant,             // a key a constant calculation does not take
  CorrectionConstante,      // ← on the constant's own prefix
  ConstanteFormee,          // ××, ÷÷ or ++ has just formed a constant
  ConstanteImpossible,      // a second ×, ÷ or + where no constant can be formed
  ExposantEnCours,          // the power of ten still needs its digits or has just been typed
  ExposantComplet,          // the exponent has its two digits
  ExposantEnTrop,           // a second ×10^ in one number
  ExposantSansMantisse,     // ×10^ without a non-zero number being typed
  DeuxZeros,                // a number never starts with 00
  VirguleEnTrop,            // a second comma in one number
  VirguleSansNombre,        // a comma with no digit before it
  VirguleExposant,          // a comma in an exponent
  ChiffreApresValeur,       // a digit or π right after ")", Ans, RM, a power, π or Min
  FonctionApresValeur,      // a function right after a value that is not a number
  FonctionEnAttente,        // a function already waits at this level
  FonctionSansArgument,     // the key comes where a function still needs its argument
  PuissanceSansValeur,      // x² or x³ with no value before
  NegatifApresProduit,      // "–" right after × or ÷
  OperateurApresOperateur,  // an operation right after an operation or a sign
  OperateurApresOuvrante,   // ×, ÷ or + right after "("
  ParenthesesMaximum,       // 15 levels are open
  OuvranteApresValeur,      // "(" right after a number or a value
  FermanteSansOuvrante,     // ")" with no level open
  FermanteIncomplete,       // ")" right after an operation, a sign, "=" or Ans
  ParenthesesOuvertes,      // ENT while a level is still open
  CalculIncomplet,          // ENT right after an operation, "(" or a comma
  MemoireRefusee,           // Min or M+ on an intermediate result or an unfinished number
  RappelApresValeur,        // RM or Ans right after a value
  CalculTermine,            // a key that needs something before it, just after "=": the
                            // finished calculation's result is in Ans
};

}  // namespace tabrelle
