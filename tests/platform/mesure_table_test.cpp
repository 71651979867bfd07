// The rules of the table measurer on small faces made by hand, where each width can be worked
// out from the font units: scaling and rounding, runs of one script, ligatures, the faces that
// stand in for a missing style or character.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/mesure_table.h"

namespace tabrelle {
namespace {

constexpr char16_t Pi = 0x3C0, Fleche = 0x21D0, LigatureFi = 0xFDD0;

constexpr ChasseCaractere Sans[] = {{u' ', 569}, {u'1', 1139}, {u'A', 1366}, {u'V', 1366},
                                    {u'f', 600}, {u'i', 455},  {Pi, 1200},   {LigatureFi, 1100}};
constexpr ChasseCaractere SansGras[] = {{u'A', 1479}};
constexpr ChasseCaractere DejaVu[] = {{Fleche, 1716}};
// Common signs, Latin, Greek.
constexpr PaireCrenage CrenagesSans[] = {{u'1', u'1', {-100, -50, 0}},
                                         {u'A', u'V', {-152, -152, 0}},
                                         {u'V', Pi, {0, -300, -300}},
                                         {LigatureFi, u'A', {0, -20, 0}}};
constexpr LigatureFace LigaturesSans[] = {{u"fi", LigatureFi, 2}};

constexpr FacePolice Faces[] = {
    {u"Liberation Sans", false, false, 2048, 748, Sans, CrenagesSans, LigaturesSans},
    {u"Liberation Sans", true, false, 2048, 748, SansGras, {}, {}},
    {u"DejaVu Sans", false, false, 2048, 1000, DejaVu, {}, {}},
};

// Plain literals, so that the table is constant: the font is built where it is measured.
struct Cas {
  const char* nom;
  const char16_t* famille;
  double points;
  bool gras, italique;
  std::u16string_view texte;
  int soixanteQuatriemes;  // of a pixel
};

// At 9 points (12 px) a font unit is 0.375/64 px: advances are truncated (1366 -> 512.25 ->
// 512), kerning rounded half up (-100 -> -37.5 -> -37, -50 -> -18.75 -> -19).
constexpr Cas Tous[] = {
    {"KernedInALatinRun", u"Arial", 9, false, false, u"AV", 512 + 512 - 57},
    {"CommonSignsKernAsCommon", u"Arial", 9, false, false, u"11", 2 * 427 - 37},
    {"CommonSignsTakeTheScriptAfterThem", u"Arial", 9, false, false, u"11A", 2 * 427 - 19 + 512},
    {"CommonSignsTakeTheScriptBeforeThem", u"Arial", 9, false, false, u"A11", 512 + 2 * 427 - 19},
    {"NoKerningAcrossTwoScripts", u"Arial", 9, false, false, u"V\u03C0", 512 + 450},
    {"ALigatureAndItsPair", u"Arial", 9, false, false, u"fiA", 412 + 512 - 7},
    {"NoLigatureAcrossASpace", u"Arial", 9, false, false, u"f i", 225 + 213 + 170},
    {"MissingSignFromDejaVuSans", u"Arial", 9, false, false, u"1\u21D01", 427 + 643 + 427},
    {"UnknownCharacterOfTheLastFace", u"Symbol", 9, false, false, u"A", 375},
    {"BeyondTheFirstPlaneOneGlyph", u"Arial", 9, false, false, u"\U0001F600", 375},
    {"BoldFace", u"Arial", 9, true, false, u"A", 554},
    {"ItalicFromTheRegular", u"Arial", 9, false, true, u"A", 512},
    {"BoldItalicFromTheBold", u"Arial", 9, true, true, u"A", 554},
    {"TenPointsAreThirteenPixels", u"Arial", 10, false, false, u"A", 554},
    {"UnknownFamily", u"Wingdings", 9, false, false, u"A", 0},
    {"Nothing", u"Arial", 9, false, false, u"", 0},
};

class MesureTableRegles : public ::testing::TestWithParam<Cas> {};

TEST_P(MesureTableRegles, Width) {
  const Cas& c = GetParam();
  const MesureTable mesure(Faces);
  const Police police{c.famille, c.points, c.gras, c.italique};
  EXPECT_EQ(mesure.Largeur(police, Texte(c.texte)), c.soixanteQuatriemes / 64.0 * 15);
}

INSTANTIATE_TEST_SUITE_P(Cas, MesureTableRegles, ::testing::ValuesIn(Tous),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(MesureTable, PixelSizesOfTheLayout) {
  struct Taille {
    double points;
    int pixels;
  };
  for (const Taille t :
       {Taille{6.75, 9}, Taille{7.5, 10}, Taille{8.25, 11}, Taille{9, 12}, Taille{9.75, 13},
        Taille{10, 13}, Taille{10.5, 14}, Taille{12, 16}, Taille{14.25, 19}}) {
    SCOPED_TRACE(t.points);
    EXPECT_EQ(MesureTable::TaillePixels(t.points), t.pixels);
  }
}

}  // namespace
}  // namespace tabrelle
