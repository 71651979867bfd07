#include "bench/key_mix.h"

#include <array>

#include "ui/evenement.h"

namespace tabrelle::banc {

std::span<const int> BlocRealiste() {
  using namespace touche;
  // 12,5+(3×4²–√9)/cos30×π+7³–sin(45)+
  static const std::array<int, 30> bloc = {
      Chiffre(1),   Chiffre(2), Virgule,        Chiffre(5),     Addition,
      Ouvrante,     Chiffre(3), Multiplication, Chiffre(4),     Carre,
      Soustraction, Racine,     Chiffre(9),     Fermante,       Division,
      Cosinus,      Chiffre(3), Chiffre(0),     Multiplication, Pi,
      Addition,     Chiffre(7), Cube,           Soustraction,   Sinus,
      Ouvrante,     Chiffre(4), Chiffre(5),     Fermante,       Addition};
  return bloc;
}

std::optional<std::size_t> TapeJusqua(Calculatrice& calc, std::size_t longueur) {
  const auto bloc = BlocRealiste();
  std::size_t touches = 0;
  const std::size_t limite = 4 * longueur + 2 * bloc.size();
  for (std::size_t i = 0; calc.Sequence.size() < longueur; ++i) {
    if (++touches > limite) return std::nullopt;
    Traite(calc, ClicTouche{bloc[i % bloc.size()]});
  }
  return touches;
}

std::optional<int> ToucheReversible(Calculatrice& calc) {
  using namespace touche;
  const Texte avant = calc.Sequence;
  for (int t : {Chiffre(7), Addition, Ouvrante, Fermante, Multiplication, Chiffre(2)}) {
    Traite(calc, ClicTouche{t});
    if (calc.Sequence.size() != avant.size() + 1) continue;
    Traite(calc, ClicTouche{Correction});
    if (calc.Sequence == avant) return t;
    return std::nullopt;
  }
  return std::nullopt;
}

int FluxRealiste::Suivante(const Calculatrice& calc) {
  if (entree_) {
    entree_ = false;
    calcul_ = (calcul_ + 1) % longueurs_.size();
    position_ = 0;
    return touche::Egal;
  }
  const auto bloc = BlocRealiste();
  // The block ends on "+", where a digit and ENT close the calculation at level 0.
  if (position_ % bloc.size() == 0 && position_ > 0 &&
      calc.Sequence.size() >= longueurs_[calcul_]) {
    entree_ = true;
    return touche::Chiffre(7);
  }
  return bloc[position_++ % bloc.size()];
}

}  // namespace tabrelle::banc
