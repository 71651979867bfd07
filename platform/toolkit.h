// What the calculator needs of a window toolkit, as plain data.
//
// The logic writes captions, visibility, colours and tags into these structs and prints texts
// on the sequence panel; the Qt window copies them onto its widgets after every event, and the
// headless runner prints them. Units are those of the layout: twips and points, colours with
// the blue byte highest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabrelle {

using Texte = std::u16string;

struct Police {
  Texte Nom = u"Arial";
  double Taille = 9;
  bool Gras = false;
  bool Italique = false;
  bool operator==(const Police&) const = default;
};

// Measures text as the window will draw it. Widths are in twips.
class MesureTexte {
 public:
  virtual ~MesureTexte() = default;
  virtual double Largeur(const Police& police, const Texte& texte) const = 0;
};

struct Etiquette {
  Texte Caption;
  bool Visible = true;
  int Alignment = 0;  // 0 left, 1 right
  std::uint32_t ForeColor = 0;
  Texte Tag;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Etiquette&) const = default;
};

struct Bouton {
  Texte Caption;
  bool Visible = true;
  Texte Tag;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const Bouton&) const = default;
};

// One text printed on a picture box, with the drawing state in force when it was printed.
struct Impression {
  Texte Text;
  Police Font;
  std::uint32_t ForeColor = 0;
  double CurrentX = 0, CurrentY = 0;
  bool operator==(const Impression&) const = default;
};

// A picture box that keeps its drawing: the list of texts printed since the last Cls.
struct Panneau {
  bool Visible = true;
  double ScaleWidth = 0;
  double CurrentX = 0, CurrentY = 0;
  Police Font;
  std::uint32_t ForeColor = 0;
  std::vector<Impression> Dessin;

  void Cls();
  // Prints at (CurrentX, CurrentY) and advances CurrentX by the text's width.
  void Print(const MesureTexte& mesure, const Texte& texte);
  double TextWidth(const MesureTexte& mesure, const Texte& texte) const;
  bool operator==(const Panneau&) const = default;
};

struct Cadre {
  bool Visible = true;
  bool operator==(const Cadre&) const = default;
};

struct Fenetre {
  float Left = 0, Top = 0;  // single precision, as the placement computes them
  double Width = 0, Height = 0;
  double ScaleWidth = 0, ScaleHeight = 0;  // inner area
  bool operator==(const Fenetre&) const = default;
};

// Modifier bits of a key release, as Form_KeyUp's Shift argument holds them.
inline constexpr int BitShift = 1;
inline constexpr int BitCtrl = 2;
inline constexpr int BitAlt = 4;

// A released key as the keyboard table reads it.
struct CodeTouche {
  int KeyCode = 0;  // virtual-key code as the French AZERTY layout gives it
  int Shift = 0;    // modifier bits
  bool operator==(const CodeTouche&) const = default;
};

struct EcranSysteme {
  double Width = 15360, Height = 11520;  // twips
};

// Plain-text clipboard. Ecritures counts the writes so that the window pushes every copy to
// the system clipboard, even one that repeats the text already there.
struct PressePapiers {
  std::optional<Texte> Contenu;  // nullopt until something was put there
  unsigned Ecritures = 0;
  void Clear();
  void SetText(const Texte& texte);
  bool operator==(const PressePapiers&) const = default;
};

}  // namespace tabrelle
