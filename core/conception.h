// The controls as designed: every control with its place, size, font, colours and caption, in
// twips and points. The calculator starts its model of the controls from it and the Qt window
// builds its widgets from it, so both always agree.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/toolkit.h"

#include "core/touches.h"

namespace tabrelle::disposition {

struct PoliceDessin {
  std::u16string_view Nom;
  double Taille;
  bool Gras = false;
  bool Italique = false;
};

// The font a control starts with.
inline Police PoliceDe(const PoliceDessin& police) {
  return Police{Texte(police.Nom), police.Taille, police.Gras, police.Italique};
}

struct Rect {
  double Left, Top, Width, Height;
};

inline constexpr double LargeurFenetre = 2160;  // outer size
inline constexpr double HauteurFenetre = 4080;
// The inner area: the outer size less a fixed single border and the caption bar.
inline constexpr double LargeurInterieure = 2070;
inline constexpr double HauteurInterieure = 3720;

inline constexpr Rect PanneauResultat{30, 36, 2016, 345};   // Picture1(0)
inline constexpr Rect PanneauSequence{30, 405, 2016, 480};  // Picture1(1)
inline constexpr std::uint32_t EncreSequence = 0x8080FF;
// The font the sequence panel returns to after every token.
inline constexpr PoliceDessin PoliceSequence{u"Arial", 9};
inline constexpr Rect CadreClavier{48, 852, 2043, 2892};  // Frame1
inline constexpr Rect AideConception{2130, 15, 1980, 3600};
inline constexpr double AideLeft = 30, AideTop = 45;
inline constexpr PoliceDessin PoliceAide{u"Comic Sans MS", 7.5};
inline constexpr std::uint32_t EncreAide = 0x800000;

struct EtiquetteConception {
  Rect Place;
  std::u16string_view Caption;
  PoliceDessin Police;
  std::uint32_t ForeColor;
  int Alignment;
  bool Visible;
};

// Inside the result panel.
inline constexpr std::array<EtiquetteConception, 4> LblEcran{{
    {{255, 45, 1566, 270}, u"– 88 888 8885", {u"Arial", 12}, 0x000000, 1, true},
    {{165, 90, 1134, 240}, u" – 8,8888888", {u"Arial", 9.75}, 0x000000, 1, false},
    {{1242, 90, 390, 240}, u" ×10", {u"Arial", 9.75}, 0x000000, 1, false},
    {{1641, 0, 360, 210}, u" – 88", {u"Arial", 8.25}, 0x000000, 0, false},
}};
inline constexpr const EtiquetteConception& EcranDecimal = LblEcran[0];
inline constexpr const EtiquetteConception& EcranMantisse = LblEcran[1];
inline constexpr const EtiquetteConception& EcranFoisDix = LblEcran[2];
inline constexpr const EtiquetteConception& EcranExposant = LblEcran[3];
inline constexpr EtiquetteConception SigneApproximation{
    {15, -30, 165, 315}, u"≈", {u"Symbol", 14.25, true}, 0x0000FF, 0, true};  // Label1(2)

// Inside the sequence panel.
inline constexpr EtiquetteConception IndicateurRefus{
    {15, 120, 165, 210}, u"—", {u"Arial", 8.25}, 0x0000FF, 0, false};  // LblAutorise
inline constexpr EtiquetteConception IndicateurMemoire{
    {315, 255, 120, 210}, u"M", {u"Arial", 8.25}, 0x0000C0, 1, true};  // Label1(1)
inline constexpr EtiquetteConception LibelleMode{
    {480, 285, 1254, 180}, u"Écriture décimale", {u"Arial", 6.75}, 0xFF9D95, 1, true};  // Label1(0)

struct ToucheConception {
  std::u16string_view Caption;  // as the user sees it
  PoliceDessin Police;
  Rect Place;  // in the keypad frame, or in the window for the scroll keys
  bool Visible;
};

// Columns 36, 432, 828, 1224, 1620; rows of 333 then 369 twips.
inline constexpr std::array<ToucheConception, touche::Nombre> Touches{{
    {u"Min", {u"Arial", 6.75}, {432, 120, 378, 333}, true},
    {u"M+", {u"Arial", 6.75}, {36, 120, 378, 333}, true},
    {u"RM", {u"Arial", 6.75}, {828, 120, 378, 333}, true},
    {u"←", {u"Symbol", 8.25}, {1224, 120, 378, 333}, true},
    {u"AC", {u"Arial", 7.5}, {1620, 120, 378, 333}, true},
    {u"V¯", {u"Arial", 9}, {36, 477, 378, 333}, true},
    {u"x²", {u"Times New Roman", 9.75, true, true}, {432, 477, 378, 333}, true},
    {u"cos", {u"Times New Roman", 8.25}, {828, 477, 378, 333}, true},
    {u"sin", {u"Times New Roman", 8.25}, {1224, 477, 378, 333}, true},
    {u"tan", {u"Times New Roman", 8.25}, {1620, 477, 378, 333}, true},
    {u"π", {u"math12", 9.75}, {36, 840, 378, 333}, true},
    {u"x³", {u"Times New Roman", 9.75, true, true}, {432, 825, 378, 333}, true},
    {u"Acs", {u"Times New Roman", 8.25}, {828, 825, 378, 333}, true},
    {u"Asn", {u"Times New Roman", 8.25}, {1224, 825, 378, 333}, true},
    {u"Atn", {u"Times New Roman", 8.25}, {1620, 825, 378, 333}, true},
    {u"7", {u"Arial", 9.75, true}, {36, 1209, 378, 369}, true},
    {u"8", {u"Arial", 9.75, true}, {432, 1209, 378, 369}, true},
    {u"9", {u"Arial", 9.75, true}, {828, 1209, 378, 369}, true},
    {u"(", {u"Times New Roman", 9}, {1224, 1209, 378, 369}, true},
    {u")", {u"Times New Roman", 9}, {1620, 1209, 378, 369}, true},
    {u"4", {u"Arial", 9.75, true}, {36, 1629, 378, 369}, true},
    {u"5", {u"Arial", 9.75, true}, {432, 1629, 378, 369}, true},
    {u"6", {u"Arial", 9.75, true}, {828, 1629, 378, 369}, true},
    {u"×", {u"Arial", 9.75, true}, {1224, 1629, 378, 369}, true},
    {u"÷", {u"Arial", 9.75, true}, {1620, 1629, 378, 369}, true},
    {u"1", {u"Arial", 9.75, true}, {45, 2049, 378, 369}, true},
    {u"2", {u"Arial", 9.75, true}, {432, 2049, 378, 369}, true},
    {u"3", {u"Arial", 9.75, true}, {828, 2049, 378, 369}, true},
    {u"+", {u"Arial", 9.75, true}, {1224, 2049, 378, 369}, true},
    {u"–", {u"Arial", 9.75, true}, {1620, 2049, 378, 369}, true},
    {u"0", {u"Arial", 9.75, true}, {36, 2469, 378, 369}, true},
    {u",", {u"Arial", 9, true}, {432, 2469, 378, 369}, true},
    {u"×10¨", {u"Arial", 9}, {828, 2469, 540, 369}, false},
    {u"ENT ↵", {u"Symbol", 9}, {816, 2469, 1176, 369}, true},
    {u"⇐", {u"Symbol", 8.25}, {30, 645, 240, 210}, false},
    {u"⇒", {u"Symbol", 8.25}, {1812, 645, 240, 210}, false},
}};

// The bottom row in each writing.
inline constexpr std::u16string_view CaptionEntreeDecimale = u"ENT ↵";
inline constexpr std::u16string_view CaptionEntreeScientifique = u"ENT↵";
inline constexpr double EntreeDecimaleLeft = 816, EntreeDecimaleWidth = 1176;
inline constexpr double EntreeScientifiqueLeft = 1396, EntreeScientifiqueWidth = 600;

}  // namespace tabrelle::disposition
