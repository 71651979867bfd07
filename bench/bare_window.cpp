// The yardstick for the window's start-up: a bare Qt Widgets window of the same size with 36
// plain buttons and one label, and nothing behind them. With --clics N it then clicks N of its
// buttons in turn, each writing the count of clicks on the label, as the floor of a key.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <cstring>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
  long clics = 0;
  if (argc == 3 && std::strcmp(argv[1], "--clics") == 0) clics = std::atol(argv[2]);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QWidget fenetre;
  fenetre.setWindowTitle(QStringLiteral("Tabrelle"));
  fenetre.setFixedSize(144, 272);  // 2160 x 4080 twips
  auto* ecran = new QLabel(QStringLiteral("0"), &fenetre);
  ecran->setGeometry(3, 3, 138, 50);
  ecran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  std::array<QPushButton*, 36> boutons{};
  long compte = 0;
  for (int i = 0; i < 36; ++i) {
    auto* b = new QPushButton(QString::number(i), &fenetre);
    b->setGeometry(3 + (i % 5) * 27, 60 + (i / 5) * 28, 25, 24);
    QObject::connect(b, &QPushButton::clicked, ecran,
                     [ecran, &compte] { ecran->setText(QString::number(++compte)); });
    boutons[i] = b;
  }
  fenetre.show();
  if (clics == 0) return tabrelle::banc::ExecuteJusquALaPremiereImage(app);
  return tabrelle::banc::ExecuteJusquALaPremiereImage(app, [&] {
    for (long n = 0; n < clics; ++n)
      tabrelle::banc::CliqueCommeLUtilisateur(boutons[static_cast<std::size_t>(n % 36)]);
  });
}
