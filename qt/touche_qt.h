// A key of the keypad: a flat button whose background colour shows, with a bevel of one
// pixel, and which can show a picture instead of its caption while it is held down.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <array>

namespace tabrelle::fenetreqt {

class ToucheQt final : public QPushButton {
 public:
  explicit ToucheQt(QWidget* parent);

  // Draw the root sign, rather than the caption, while the key is down.
  void MontreRacineEnfoncee(bool oui) { racineEnfoncee_ = oui; }

 protected:
  // Painted here rather than through a style sheet, which would make every widget of the
  // window go through the style-sheet style and slow the start-up.
  void paintEvent(QPaintEvent* evenement) override;
  bool event(QEvent* evenement) override;

 private:
  void Peint(QPainter& p) const;

  // What a picture of the key was painted for.
  struct Cle {
    QSize taille;
    qreal ratio = 0;
    double zoom = 0;
    QString texte;
    QFont police;
    bool operator==(const Cle&) const = default;
  };
  struct Image {
    Cle cle;
    QPixmap pixmap;
  };

  bool racineEnfoncee_ = false;
  // Up and down, kept once the key has been pressed: a key in use is painted again at every
  // press and every release, and shaping its caption was most of that.
  std::array<Image, 2> images_;
  bool pressee_ = false;
};

}  // namespace tabrelle::fenetreqt
