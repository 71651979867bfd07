// A text measurer that gives every character one width in every font, and a calculator as the
// window loads it, measured with it: widths a test can add up by hand, with no font at all.
#pragma once

#include "core/calculatrice.h"

namespace tabrelle::test {

class MesureFixe final : public MesureTexte {
 public:
  explicit MesureFixe(double largeurCaractere = 100) : largeurCaractere_(largeurCaractere) {}
  double Largeur(const Police&, const Texte& texte) const override {
    return largeurCaractere_ * static_cast<double>(texte.size());
  }

 private:
  double largeurCaractere_;
};

struct CalculatriceChargee {
  CalculatriceChargee() { c.Form_Load(); }
  CalculatriceChargee(const CalculatriceChargee&) = delete;
  CalculatriceChargee& operator=(const CalculatriceChargee&) = delete;

  MesureFixe mesure;
  Calculatrice c{mesure};
};

}  // namespace tabrelle::test
