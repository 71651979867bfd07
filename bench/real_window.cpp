// The calculator's window started as its program starts it, for the start-up and memory
// figures. With --touches N it then clicks N keys of a realistic mix on the keypad; with
// --clics N, N keys of short calculations, for the cost of a key beside the bare window's.
#include <QPushButton>

#include <array>
#include <cstdlib>
#include <cstring>
#include <span>

#include "bench/first_frame.h"
#include "bench/key_mix.h"
#include "qt/lancement.h"

namespace {

// Short calculations as a pupil types them, and now and then a long one.
constexpr std::array<std::size_t, 4> Melange = {40, 40, 40, 1000};
// A pupil's ordinary calculation.
constexpr std::array<std::size_t, 1> Courts = {40};

void Clique(tabrelle::fenetreqt::FenetreTabrelle& fenetre, long touches,
            std::span<const std::size_t> longueurs) {
  std::array<QPushButton*, tabrelle::NombreTouches> boutons{};
  for (int i = 0; i < tabrelle::NombreTouches; ++i)
    boutons[i] = fenetre.findChild<QPushButton*>(QStringLiteral("Touche_%1").arg(i));
  tabrelle::banc::FluxRealiste flux(longueurs);
  for (long n = 0; n < touches; ++n) {
    const int t = flux.Suivante(fenetre.Calcul());
    if (!boutons[t]) std::abort();
    tabrelle::banc::CliqueCommeLUtilisateur(boutons[t]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  long touches = 0;
  std::span<const std::size_t> longueurs = Melange;
  if (argc == 3 && std::strcmp(argv[1], "--touches") == 0) touches = std::atol(argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "--clics") == 0) {
    touches = std::atol(argv[2]);
    longueurs = Courts;
  }

  // As qt/main.cpp starts the program, without the probe's own arguments.
  int qtArgc = 1;
  tabrelle::fenetreqt::Lancement lancement(qtArgc, argv);
  QApplication& app = lancement.Application();
  if (touches == 0) return tabrelle::banc::ExecuteJusquALaPremiereImage(app);
  return tabrelle::banc::ExecuteJusquALaPremiereImage(
      app, [&] { Clique(lancement.Fenetre(), touches, longueurs); });
}
