// Shared by the tests of the window logic: measurers with chosen widths, readable printing of
// the panel's drawing, and a picture of everything a handler may change.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "platform/toolkit.h"

namespace tabrelle {

inline void PrintTo(const Police& p, std::ostream* os) {
  *os << VersUtf8(p.Nom) << ' ' << p.Taille << (p.Gras ? " bold" : "")
      << (p.Italique ? " italic" : "");
}

inline void PrintTo(const Impression& i, std::ostream* os) {
  *os << '"' << VersUtf8(i.Text) << "\" ";
  PrintTo(i.Font, os);
  *os << " colour " << std::hex << i.ForeColor << std::dec << " at (" << i.CurrentX << ", "
      << i.CurrentY << ")";
}

inline void PrintTo(const Panneau& p, std::ostream* os) {
  *os << (p.Visible ? "visible" : "hidden") << ", CurrentX " << p.CurrentX << ", CurrentY "
      << p.CurrentY << ", font ";
  PrintTo(p.Font, os);
  *os << ", " << p.Dessin.size() << " prints:";
  for (const Impression& i : p.Dessin) {
    *os << "\n    ";
    PrintTo(i, os);
  }
}

inline void PrintTo(const Bouton& b, std::ostream* os) {
  *os << '"' << VersUtf8(b.Caption) << "\" " << (b.Visible ? "visible" : "hidden") << " tag \""
      << VersUtf8(b.Tag) << "\" left " << b.Left << " width " << b.Width;
}

// Every character is `Taille` × 10 twips wide in every font, unless a (font, text) pair has a
// width of its own: round figures that a test can add up by hand.
class MesureRonde final : public MesureTexte {
 public:
  struct Propre {
    Police police;
    Texte texte;
    double largeur;
  };
  std::vector<Propre> propres;

  double Largeur(const Police& police, const Texte& texte) const override {
    for (const Propre& p : propres)
      if (p.police == police && p.texte == texte) return p.largeur;
    return static_cast<double>(texte.size()) * police.Taille * 10;
  }
};

// Widths with many binary digits, which differ from character to character and from font to
// font, so that sums made in another order would round differently.
class MesureIrreguliere final : public MesureTexte {
 public:
  double Largeur(const Police& police, const Texte& texte) const override {
    double famille = police.Nom == u"Arial" ? 1.0 : police.Nom == u"Symbol" ? 1.13 : 0.91;
    double l = 0;
    for (char16_t c : texte)
      l += (17.3 + (c % 23) * 1.7) * police.Taille / 7.1 * famille;
    return l;
  }
};

// What the window shows and the handlers may change, to check that a handler changed nothing
// (the focus aside).
inline auto Instantane(const Calculatrice& c) {
  return std::make_tuple(c.Sequence, c.DebutAffichage, c.ChaineDecimale, c.ChaineMantisse,
                         c.ChaineExposant, c.SaisieNombre, c.SaisieEnCours, c.Erreur,
                         c.ModeConstant, c.LblEcran, c.Label1, c.LblAutorise, c.Aide, c.Touche,
                         c.Picture1, c.Frame1, c.Clipboard, c.Form1);
}

}  // namespace tabrelle
