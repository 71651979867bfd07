// A label of the window, copied from the model's Etiquette: its text, alignment and colour are
// set only when they change and only while it is shown (a hidden result label changes at almost
// every key), and it paints as a QLabel paints a plain text, in its own colour rather than
// through its palette, whose every change Qt resolves and spreads again.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPointF>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/toolkit.h"

namespace tabrelle::fenetreqt {

class EtiquetteQt final : public QLabel {
 public:
  explicit EtiquetteQt(QWidget* parent);

  // Shows `e`, its container's top-left corner `origine` twips into the window; `tout` sets
  // everything again, as after a zoom.
  void Applique(const Etiquette& e, QPointF origine, bool tout);
  // The colour its text is painted in.
  QColor Encre() const { return encre_.color(QPalette::WindowText); }
  // Where nothing but a plain `fond` lies beneath it, the label paints that background itself
  // and is opaque: Qt then leaves what is beneath unpainted when the label changes.
  void PeintSonFond(std::optional<QColor> fond);
  bool Opaque() const { return fond_.has_value(); }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  void Colore(std::uint32_t couleur);

  std::optional<Etiquette> montree_;  // what it shows; a hidden label's text waits
  std::optional<QColor> fond_;
  QPalette encre_;
  std::vector<std::pair<std::uint32_t, QPalette>> encres_;  // one palette a colour shown
};

}  // namespace tabrelle::fenetreqt
