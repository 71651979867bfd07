#include "bench/key_mix.h"

#include <array>

namespace tabrelle::banc {

int touche::Chiffre(int d) {
  static constexpr std::array<int, 10> index = {30, 25, 26, 27, 20, 21, 22, 15, 16, 17};
  return index.at(static_cast<std::size_t>(d));
}

std::span<const int> BlocRealiste() {
  using namespace touche;
  // 12,5+(3×4²–√9)/cos30×π+7³–sin(45)+
  static const std::array<int, 30> bloc = {
      Chiffre(1), Chiffre(2), Virgule,    Chiffre(5), Plus,       Ouvrante,   Chiffre(3), Fois,
      Chiffre(4), Carre,      Moins,      Racine,     Chiffre(9), Fermante,   Divise,     Cosinus,
      Chiffre(3), Chiffre(0), Fois,       Pi,         Plus,       Chiffre(7), Cube,       Moins,
      Sinus,      Ouvrante,   Chiffre(4), Chiffre(5), Fermante,   Plus};
  return bloc;
}

std::optional<std::size_t> TapeJusqua(Calculatrice& calc, std::size_t longueur) {
  const auto bloc = BlocRealiste();
  std::size_t touches = 0;
  const std::size_t limite = 4 * longueur + 2 * bloc.size();
  for (std::size_t i = 0; calc.Sequence.size() < longueur; ++i) {
    if (++touches > limite) return std::nullopt;
    calc.Touche_Click(bloc[i % bloc.size()]);
  }
  return touches;
}

std::optional<int> ToucheReversible(Calculatrice& calc) {
  using namespace touche;
  const Texte avant = calc.Sequence;
  for (int t : {Chiffre(7), Plus, Ouvrante, Fermante, Fois, Chiffre(2)}) {
    calc.Touche_Click(t);
    if (calc.Sequence.size() != avant.size() + 1) continue;
    calc.Touche_Click(Correction);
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
    return touche::Entree;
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
