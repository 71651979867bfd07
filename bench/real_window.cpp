// The calculator's window started as its program starts it, for the start-up and memory
// figures. With --touches N it then clicks N keys of a realistic mix on the keypad.
#include <QApplication>
#include <QPushButton>

#include <array>
#include <cstdlib>
#include <cstring>

#include "bench/first_frame.h"
#include "bench/key_mix.h"
#include "qt/fenetre.h"

namespace {

// Short calculations as a pupil types them, and now and then a long one.
constexpr std::array<std::size_t, 4> Longueurs = {40, 40, 40, 1000};

void Clique(tabrelle::fenetreqt::FenetreTabrelle& fenetre, long touches) {
  std::array<QPushButton*, tabrelle::NombreTouches> boutons{};
  for (int i = 0; i < tabrelle::NombreTouches; ++i)
    boutons[i] = fenetre.findChild<QPushButton*>(QStringLiteral("Touche_%1").arg(i));
  tabrelle::banc::FluxRealiste flux(Longueurs);
  for (long n = 0; n < touches; ++n) {
    const int t = flux.Suivante(fenetre.Calcul());
    if (!boutons[t]) std::abort();
    boutons[t]->click();
    // Let the window repaint what changed, as between two clicks of the user.
    QCoreApplication::processEvents();
  }
}

}  // namespace

int main(int argc, char** argv) {
  long touches = 0;
  if (argc == 3 && std::strcmp(argv[1], "--touches") == 0) touches = std::atol(argv[2]);

  // As qt/main.cpp starts the program.
  QApplication app(argc, argv);
  tabrelle::fenetreqt::NommeApplication();
  tabrelle::fenetreqt::FenetreTabrelle fenetre;
  fenetre.show();
  if (touches == 0) return tabrelle::banc::ExecuteJusquALaPremiereImage(app);
  return tabrelle::banc::ExecuteJusquALaPremiereImage(app, [&] { Clique(fenetre, touches); });
}
