// The yardstick for the window's start-up: a bare Qt Widgets window of the same size with 36
// plain buttons and nothing behind them.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget fenetre;
  fenetre.setWindowTitle(QStringLiteral("Tabrelle"));
  fenetre.setFixedSize(144, 272);  // 2160 x 4080 twips
  for (int i = 0; i < 36; ++i) {
    auto* b = new QPushButton(QString::number(i), &fenetre);
    b->setGeometry(3 + (i % 5) * 27, 60 + (i / 5) * 28, 25, 24);
  }
  fenetre.show();
  return tabrelle::banc::ExecuteJusquALaPremiereImage(app);
}
