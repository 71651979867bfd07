// A key of the keypad: a flat button whose background colour shows, and which can show a
// picture instead of its caption while it is held down.
#pragma once

#include <QPushButton>

namespace tabrelle::fenetreqt {

class ToucheQt final : public QPushButton {
 public:
  explicit ToucheQt(QWidget* parent);

  // Draw the root sign, rather than the caption, while the key is down.
  void MontreRacineEnfoncee(bool oui) { racineEnfoncee_ = oui; }

  // The style of every key, for the window's style sheet.
  static QString Style();

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  bool racineEnfoncee_ = false;
};

}  // namespace tabrelle::fenetreqt
