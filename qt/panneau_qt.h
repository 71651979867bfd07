// A picture box: its background and the texts the logic printed on it since its last Cls.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/toolkit.h"
#include "qt/texte_faconne.h"

namespace tabrelle::fenetreqt {

class PanneauQt final : public QWidget {
 public:
  PanneauQt(QColor fond, QWidget* parent);

  void Dessine(const std::vector<Impression>& dessin);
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
  // Where a text of the drawing is painted, worked out once for the fonts of polices_.
  struct Place {
    std::size_t police = 0;  // in polices_
    Encre* encre = nullptr;
    QPointF origine;  // of its baseline, in pixels
    QRect encrage;    // the pixels its text can ink
  };

  // The fonts are made again when the zoom or the screen's resolution changed; the places then
  // follow.
  void PolicesAJour();
  std::size_t Dessinee(const Police& police);
  Encre& EncreDe(PoliceDessinee& police, const Texte& texte);
  // Where the text's baseline lies in the panel, in pixels.
  double Ligne(const Impression& i, const PoliceDessinee& police, const Encre& encre) const;
  Place PlaceDe(const Impression& i);
  static QRect Encrage(const PoliceDessinee& police, const Encre& encre, QPointF origine);

  QColor fond_;
  std::vector<Impression> dessin_;
  std::vector<Place> places_;           // of dessin_'s texts
  bool placesAJour_ = true;             // false once a font or an ink they point to is gone
  std::deque<PoliceDessinee> polices_;  // which stay where they are as others come
  double zoomPolices_ = 0;              // the zoom and resolution the fonts were made for
  int dpiPolices_ = 0;
};

}  // namespace tabrelle::fenetreqt
