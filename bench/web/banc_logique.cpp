// The logic alone, built both natively and as WebAssembly, so that the two can be compared:
// one key and ← at a few sequence lengths, with a text measurer that costs the same in both.
// Prints one line a length: "jetons N: X us a key".
#include <chrono>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "bench/key_mix.h"
#include "core/calculatrice.h"
#include "ui/evenement.h"

namespace {

using namespace tabrelle;

// Widths proportional to the font size, as the reliability tests measure.
class MesureProportionnelle final : public MesureTexte {
 public:
  double Largeur(const Police& police, const Texte& texte) const override {
    return std::round(police.Taille * 10) * static_cast<double>(texte.size());
  }
};

double MicrosecondesParTouche(std::size_t longueur) {
  static const MesureProportionnelle mesure;
  Calculatrice calc(mesure, EcranSysteme{15360, 11520});
  calc.Form_Load();
  if (!banc::TapeJusqua(calc, longueur)) return -1;
  const auto touche = banc::ToucheReversible(calc);
  if (!touche) return -1;
  using Horloge = std::chrono::steady_clock;
  double meilleur = 1e300;
  // The best of several rounds: the machine is shared.
  for (int tour = 0; tour < 7; ++tour) {
    constexpr int N = 2000;
    const auto debut = Horloge::now();
    for (int i = 0; i < N; ++i) {
      Traite(calc, ClicTouche{*touche});
      Traite(calc, ClicTouche{touche::Correction});
    }
    const double us = std::chrono::duration<double, std::micro>(Horloge::now() - debut).count();
    meilleur = std::fmin(meilleur, us / (2 * N));
  }
  return meilleur;
}

}  // namespace

int main() {
  for (std::size_t longueur : {10, 40, 100}) {
    const double us = MicrosecondesParTouche(longueur);
    if (us < 0) {
      std::printf("jetons %zu: the keys did not reach the length\n", longueur);
      return 1;
    }
    std::printf("jetons %zu: %.2f us a key\n", longueur, us);
  }
  return 0;
}
