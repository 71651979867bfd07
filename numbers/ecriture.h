// The number writers of the result panel. Each returns its text and what it leaves on the
// panel's controls; the calculator applies the flags (Calculatrice::NoteEcriture) in the
// writing they serve, so that the writers themselves read and set no state.
#pragma once

#include <optional>

#include "platform/conversions.h"

namespace tabrelle {

struct EcritureNombre {
  Texte texte;
  // The writing whose controls the flags are for: the decimal writer's in decimal writing,
  // the others' in scientific writing.
  bool scientifique = false;
  // Whether the approximation sign stands; none leaves it as it is.
  std::optional<bool> approchee;
  // Whether " ×10" and the exponent stand; none leaves them as they are.
  std::optional<bool> puissance;
  // The value is past what the scientific writing shows: an error.
  bool horsEchelle = false;
};

// The decimal writing: eight digits, "Affichage ??" past them.
EcritureNombre EcritDoubleChaine(double nbrd);
// The mantissa of the scientific writing: eight significant digits.
EcritureNombre EcritScientDoubleChaine(double nbrd);
// The exponent of the scientific writing; empty past its range.
EcritureNombre EcritExpDoubleChaine(double nbrd);

// The three writings of one value, in the order their flags apply.
struct ValeursAffichees {
  EcritureNombre decimale, mantisse, exposant;
};
ValeursAffichees ActualiseValeursaffichées(double valeur);

}  // namespace tabrelle
