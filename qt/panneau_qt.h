// A picture box: its background and the texts the logic printed on it since its last Cls.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

#include "platform/toolkit.h"
#include "qt/texte_faconne.h"

namespace tabrelle::fenetreqt {

class PanneauQt final : public QWidget {
 public:
  PanneauQt(QColor fond, QWidget* parent);

  void Dessine(std::vector<Impression> dessin);
  const std::vector<Impression>& Dessin() const { return dessin_; }
  QColor Fond() const { return fond_; }

 protected:
  void paintEvent(QPaintEvent* evenement) override;

 private:
  // A font of the drawing as painted at the present zoom, with the ink top of each text
  // printed in it: a panel repaints the same few fonts and one-character texts at every key.
  struct Encre {
    double gauche = 0, droite = 0;  // from the start of the baseline
    double haut = 0, bas = 0;
    std::optional<TexteFaconne> faconne;  // made at its first painting
  };
  struct PoliceDessinee {
    Police police;
    QFont qt;
    double ascent = 0, descent = 0;
    double pixels = 0;  // its size in pixels before the screen's scale
    std::map<Texte, Encre> encres;
  };
  // The fonts are made again when the zoom or the screen's resolution changed.
  void PolicesAJour();
  std::size_t Dessinee(const Police& police);
  Encre& EncreDe(PoliceDessinee& police, const Texte& texte);
  // Where the text's baseline lies in the panel, in pixels.
  double Ligne(const Impression& i, const PoliceDessinee& police, const Encre& encre) const;
  // The pixels that the text of `i` can ink, its baseline starting at `origine`.
  QRect Encrage(const Impression& i);
  static QRect Encrage(const PoliceDessinee& police, const Encre& encre, QPointF origine);

  QColor fond_;
  std::vector<Impression> dessin_;
  std::vector<PoliceDessinee> polices_;
  double zoomPolices_ = 0;  // the zoom and resolution the fonts were made for
  int dpiPolices_ = 0;
};

}  // namespace tabrelle::fenetreqt
