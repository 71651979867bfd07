// A picture box: its background and the texts the logic printed on it since its last Cls.
#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

#include "platform/toolkit.h"

namespace tabrelle::fenetreqt {

class PanneauQt final : public QWidget {
 public:
  PanneauQt(QColor fond, QWidget* parent);

  void Dessine(std::vector<Impression> dessin);
  const std::vector<Impression>& Dessin() const { return dessin_; }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  QColor fond_;
  std::vector<Impression> dessin_;
};

}  // namespace tabrelle::fenetreqt
