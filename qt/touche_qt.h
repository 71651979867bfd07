// A key of the keypad: a flat button whose background colour shows, with a bevel of one
// pixel, and which can show a picture instead of its caption while it is held down.
#pragma once

#include <QPushButton>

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

 private:
  bool racineEnfoncee_ = false;
};

}  // namespace tabrelle::fenetreqt
