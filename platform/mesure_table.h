// Text widths from tables of the fonts' advances and kerning, without Qt: the same widths, to
// the bit, as MesureQt gives with the same font files, for the browser and for any front end
// without Qt.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/toolkit.h"

namespace tabrelle {

// The advance of one character, in font units.
struct ChasseCaractere {
  char16_t Code;
  std::uint16_t Unites;
};

// The change of advance of the first character of a pair, in font units, in a run of common
// signs only, of Latin and of Greek text (a font may kern each differently).
struct PaireCrenage {
  char16_t Gauche;
  char16_t Droite;
  std::array<std::int16_t, 3> Unites;
};

// A ligature the face forms of a few characters in the scripts of its bits (1 common, 2 Latin,
// 4 Greek). Its glyph has a code no text holds, for its advance and its pairs.
struct LigatureFace {
  std::u16string_view Suite;
  char16_t Code;
  std::uint8_t Scripts;
};

// One face of a family: its characters in code order, its pairs in (Gauche, Droite) order, its
// ligatures in the order the face tries them.
struct FacePolice {
  std::u16string_view Famille;  // the real family, e.g. "Liberation Sans"
  bool Gras;
  bool Italique;
  std::uint16_t UnitesParEm;
  std::uint16_t ChasseInconnue;  // the advance of a character the face lacks
  std::span<const ChasseCaractere> Chasses;
  std::span<const PaireCrenage> Crenages;
  std::span<const LigatureFace> Ligatures;
};

// The faces generated at build time from the installed fonts (Liberation Sans and Serif and
// Comic Neue in four styles, DejaVu Sans regular and bold).
std::span<const FacePolice> FacesPolices();

// Measures as Qt does with unhinted fonts: the size rounded to whole pixels at 96 dpi, each
// advance scaled and truncated to 1/64 pixel, kerning within a run of one script scaled and
// rounded to 1/64 pixel, ligatures formed where the face forms them, characters the face lacks
// taken from DejaVu Sans; widths in twips, 15 to the pixel.
class MesureTable final : public MesureTexte {
 public:
  MesureTable() : MesureTable(FacesPolices()) {}
  explicit MesureTable(std::span<const FacePolice> faces) : faces_(faces) {}

  double Largeur(const Police& police, const Texte& texte) const override;

  // The face that draws the font (the layout's family name, e.g. "Arial"): the same style, or
  // the family's regular face when it lacks the style; nullptr for a family it does not know.
  const FacePolice* Face(const Police& police) const;

  // The whole pixel size a font of this many points gets at 96 dpi.
  static int TaillePixels(double points);

 private:
  const FacePolice* Face(std::u16string_view famille, bool gras, bool italique) const;

  std::span<const FacePolice> faces_;
};

}  // namespace tabrelle
