#include <cmath>

#include "core/calculatrice.h"
#include "ui/help.h"
#include "ui/layout.h"

namespace tabrelle {

void Calculatrice::Form_Load() {
  namespace d = disposition;
  Form1.Width = d::LargeurFenetre;
  Form1.Height = d::HauteurFenetre;
  // Near the top right corner: 3 % of the free width to its right, 4 % of the free height
  // above it.
  Form1.Left = static_cast<float>((Screen.Width - Form1.Width) * 0.97);
  Form1.Top = static_cast<float>((Screen.Height - Form1.Height) * 0.04);

  IndicateurMemoire().Visible = false;
  Cle(touche::Racine).Caption = u"V¯";
  Pi = 4 * std::atan(1.0);

  Aide.Top = d::AideTop;
  Aide.Left = d::AideLeft;
  Aide.Width = Form1.ScaleWidth - 60;
  ConstruitTexteAide(Aide);

  Initialisation();
}

void Calculatrice::Picture1_Click(int) {
  Focus = u"PictFocus";
}

}  // namespace tabrelle
