// A picture box: its background and the texts the logic printed on it since its last Cls.
#pragma once

#include <QColor>
#include <QWidget>

#include <QFont>
#include <QString>

#include <map>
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
  // A font of the drawing as painted at the present zoom, with the ink top of each text
  // printed in it: a panel repaints the same few fonts and one-character texts at every key.
  struct PoliceDessinee {
    Police police;
    QFont qt;
    double ascent = 0;
    std::map<Texte, double> encres;
  };
  std::size_t Dessinee(const Police& police);

  QColor fond_;
  std::vector<Impression> dessin_;
  std::vector<PoliceDessinee> polices_;
  double zoomPolices_ = 0;  // the zoom and resolution the fonts were made for
  int dpiPolices_ = 0;
};

}  // namespace tabrelle::fenetreqt
