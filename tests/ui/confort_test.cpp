// Around the calculator: the window's own shortcuts, paste, the spreadsheet copy, the history
// and the tooltips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/conversions.h"
#include "tests/core/banc.h"
#include "ui/collage.h"
#include "ui/confort.h"
#include "ui/copie_tableur.h"
#include "ui/historique.h"
#include "ui/indices.h"
#include "ui/infobulles.h"
#include "ui/keyboard.h"

namespace tabrelle::test {
namespace {

using confort::Action;
using ::testing::Message;

// Modifier bits, named as the table below combines them. They are masks joined with |, so Ctrl |
// Shift means both held, unlike the key codes listed beside them.
constexpr int Ctrl = clavier::BitCtrl, Shift = clavier::BitShift, Alt = clavier::BitAlt;

// One key release and the action expected from it. An empty action means that the window must
// leave the key alone, so that it goes on to the calculator. Inside the struct, the field Shift
// hides the constant of the same name; the table in the test still reads the constant.
struct CasRaccourci {
  int KeyCode, Shift;
  std::optional<Action> action;
};

// Several of these keys are calculator keys without Ctrl: the window must take them first.
TEST(RaccourciConfort, TheWindowsShortcutsAndNothingElse) {
  // The same code can change meaning with its modifiers: 54 reduces with Ctrl but does nothing
  // with Ctrl and Shift, while 187 enlarges with or without Shift. Adding Alt to Ctrl cancels a
  // shortcut, and without Ctrl none of these keys gives one.
  const CasRaccourci cas[] = {
      {187, Ctrl | Shift, Action::Agrandir},  // Ctrl and "+"
      {187, Ctrl, Action::Agrandir},          // Ctrl and "="
      {107, Ctrl, Action::Agrandir},          // keypad +
      {54, Ctrl, Action::Reduire},            // "-"
      {109, Ctrl, Action::Reduire},
      {48, Ctrl | Shift, Action::TailleNormale},
      {48, Ctrl, Action::TailleNormale},
      {96, Ctrl, Action::TailleNormale},
      {86, Ctrl, Action::Coller},
      {67, Ctrl | Shift, Action::CopieTableur},
      {72, Ctrl, Action::Historique},
      {84, Ctrl, Action::PremierPlan},
      {67, Ctrl, std::nullopt},  // the display's copy stays
      {54, Ctrl | Shift, std::nullopt},
      {84, 0, std::nullopt},
      {86, 0, std::nullopt},
      {187, Shift, std::nullopt},
      {84, Ctrl | Alt, std::nullopt},
      {187, Ctrl | Alt, std::nullopt},
  };
  for (const CasRaccourci& c : cas) {
    SCOPED_TRACE(Message() << c.KeyCode << " bits " << c.Shift);
    // Both sides are optionals, so a row without an action passes only when the function returns
    // nothing at all, not some default action.
    EXPECT_EQ(confort::RaccourciConfort(c.KeyCode, c.Shift), c.action);
  }
}

// The steps are 1, 1.5, 2, 3 and 4, and the last argument is the largest zoom allowed. A step that
// would pass it is not shortened to fit: from 2 with a limit of 2.5 the next step is 3, so the
// zoom stays at 2.
TEST(RaccourciConfort, ZoomStepsStopAtTheEndsAndAtTheScreen) {
  using confort::ZoomSuivant;
  EXPECT_EQ(ZoomSuivant(1, Action::Agrandir, 4), 1.5);
  EXPECT_EQ(ZoomSuivant(1.5, Action::Agrandir, 4), 2);
  EXPECT_EQ(ZoomSuivant(2, Action::Agrandir, 4), 3);
  EXPECT_EQ(ZoomSuivant(3, Action::Agrandir, 4), 4);
  EXPECT_EQ(ZoomSuivant(4, Action::Agrandir, 4), 4);
  EXPECT_EQ(ZoomSuivant(2, Action::Agrandir, 2.5), 2) << "3 would not fit the screen";
  EXPECT_EQ(ZoomSuivant(3, Action::Reduire, 4), 2);
  EXPECT_EQ(ZoomSuivant(1, Action::Reduire, 4), 1);
  EXPECT_EQ(ZoomSuivant(3, Action::TailleNormale, 4), 1);
  // ZoomPermis brings any number back to a step: 2.7 goes down to 2, and 0.5, below the first
  // step, goes up to 1.
  EXPECT_EQ(confort::ZoomPermis(2.7), 2);
  EXPECT_EQ(confort::ZoomPermis(0.5), 1);
}

// The window is 138 × 248 pixels at zoom 1; a step fits when its rounded size does.
// The aids go where the screen is free, never over the calculator while there is room elsewhere.
TEST(PlaceACote, TheFreeSideOfTheScreen) {
  using confort::Rectangle;
  const Rectangle ecran{0, 0, 1024, 768};
  // Expected places with a gap of 4 and a vertical offset of 30. First row: x = 800 - 4 - 160 =
  // 636 and y = 20 + 30 = 50. In the third, 700 + 30 = 730 would run off the bottom, so y is held
  // at 768 - 100 = 668. In the sixth, 124 pixels are free at the right against 100 at the left, so
  // the aid goes to the right edge, 1024 - 320 = 704, and overlaps the window.
  const struct {
    const char* nom;
    Rectangle fenetre;
    int largeur, hauteur;
    Rectangle attendu;
  } cas[] = {
      {"left of a window at the right", {800, 20, 138, 248}, 160, 60, {636, 50, 160, 60}},
      {"right of a window at the left", {10, 20, 138, 248}, 160, 60, {152, 50, 160, 60}},
      {"kept on screen at the bottom", {800, 700, 138, 60}, 160, 100, {636, 668, 160, 100}},
      {"below a window as wide as the screen", {0, 20, 1000, 400}, 320, 300, {0, 424, 320, 300}},
      {"above when below is full", {0, 400, 1000, 368}, 320, 300, {0, 96, 320, 300}},
      {"the roomier side when none is free", {100, 0, 800, 768}, 320, 300, {704, 30, 320, 300}},
      {"a screen that does not start at 0", {1900, 20, 138, 248}, 160, 60, {1736, 50, 160, 60}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The row with its window past 1024 uses a second screen starting there. Its expected x of
    // 1736 is a coordinate of the whole desktop, so a place worked out as if the screen began at 0
    // would fail.
    const Rectangle e = c.fenetre.x > 1024 ? Rectangle{1024, 0, 1024, 768} : ecran;
    EXPECT_EQ(confort::PlaceACote(e, c.fenetre, c.largeur, c.hauteur, 4, 30), c.attendu);
  }
}

// The window keeps its right edge 40 pixels from the screen's at every zoom (138 × 248 at 1); the
// gaps are 8·z and 4·z. At zoom 4 on 1920 × 1200 the history at 1280 would leave the hint
// (640) no room: it takes what the hint leaves, 1920 - 40 - 552 - 32 - 16 - 640 = 640.
TEST(TailleHistorique, BothAidsBesideTheWindowWhereTheScreenAllows) {
  using confort::Rectangle, confort::Taille;
  const Rectangle grand{0, 0, 1920, 1200}, moyen{0, 0, 1024, 768}, petit{0, 0, 800, 600};
  // Builds the window at a zoom, 40 pixels from the right edge. At zoom 1.5 on the large screen it
  // is 207 × 372, with its left edge at 1920 - 40 - 207 = 1673.
  const auto a_droite = [](const Rectangle& e, double z) {
    const int l = static_cast<int>(std::lround(138 * z)),
              h = static_cast<int>(std::lround(248 * z));
    return Rectangle{e.Droite() - 40 - l, 20, l, h};
  };
  // The full size is 320 × 300 times the zoom. When the width is too much, it becomes the free
  // side less both gaps and the hint. At zoom 2 on the medium screen the window starts at 708, and
  // 708 - 16 - 8 - 320 = 364. On the small screen the same sum gives only 140, so the full size is
  // kept instead.
  const struct {
    const char* nom;
    Rectangle ecran, fenetre;
    double z;
    Taille attendu;
    bool tiennent;  // both aids beside the window, apart
  } cas[] = {
      {"zoom 1, large screen: as ever", grand, a_droite(grand, 1), 1, {320, 300}, true},
      {"zoom 1.5: room for both", grand, a_droite(grand, 1.5), 1.5, {480, 450}, true},
      {"zoom 2: room for both", grand, a_droite(grand, 2), 2, {640, 600}, true},
      {"zoom 3: narrowed for the hint", grand, a_droite(grand, 3), 3, {950, 900}, true},
      {"zoom 4: narrowed, as high as the screen", grand, a_droite(grand, 4), 4, {640, 1200}, true},
      {"zoom 4, window at the left: the same on the right",
       grand,
       {40, 20, 552, 992},
       4,
       {640, 1200},
       true},
      {"zoom 1, small screen: as ever", petit, a_droite(petit, 1), 1, {320, 300}, true},
      {"zoom 2, medium screen: narrowed", moyen, a_droite(moyen, 2), 2, {364, 600}, true},
      {"zoom 2, small screen: less than a line left, the full size",
       petit,
       a_droite(petit, 2),
       2,
       {640, 600},
       false},
      {"zoom 3, small screen: the full size within the screen",
       petit,
       a_droite(petit, 3),
       3,
       {800, 600},
       false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The hint's width is worked out first because TailleHistorique has to reserve room for it.
    const int indice = confort::LargeurIndiceAuZoom(c.z, c.fenetre.largeur);
    const int ecartH = static_cast<int>(std::lround(8 * c.z)),
              ecartI = static_cast<int>(std::lround(4 * c.z));
    const Taille t = confort::TailleHistorique(c.ecran, c.fenetre, c.z, indice, ecartH, ecartI);
    EXPECT_EQ(t, c.attendu);
    // Where narrowed or kept, PlaceACote then finds each aid a place off the calculator and
    // off the other, when the screen can hold both.
    const Rectangle h = confort::PlaceACote(c.ecran, c.fenetre, t.largeur, t.hauteur, ecartH, 0);
    // Joins the history and the window into one obstacle, from the leftmost edge to the rightmost,
    // so that a single call can place the hint clear of both. Its top and height stay those of the
    // window, since the hint's vertical place is counted from there.
    const Rectangle autour{std::min(h.x, c.fenetre.x), c.fenetre.y,
                           std::max(h.Droite(), c.fenetre.Droite()) - std::min(h.x, c.fenetre.x),
                           c.fenetre.hauteur};
    const Rectangle i = confort::PlaceACote(c.ecran, autour, indice, 60, ecartI, 30);
    // Two rectangles are apart when one ends before the other begins on either axis. The
    // comparisons use <=, so edges that merely touch count as apart.
    const auto disjoints = [](const Rectangle& a, const Rectangle& b) {
      return a.Droite() <= b.x || b.Droite() <= a.x || a.Bas() <= b.y || b.Bas() <= a.y;
    };
    // In the two rows marked false the screen cannot hold both aids beside the window, so only the
    // size is checked there.
    if (c.tiennent) {
      EXPECT_TRUE(disjoints(h, c.fenetre));
      EXPECT_TRUE(disjoints(i, c.fenetre));
      EXPECT_TRUE(disjoints(i, h));
    }
  }
}

TEST(RaccourciConfort, TheLargestZoomThatFitsTheScreen) {
  Banc b;
  // The rows sit on both sides of the limits. Zoom 3 needs 3 × 248 = 744 pixels of height, so 744
  // gives 3 and 743 gives 2; it also needs 3 × 138 = 414 of width, so 413 gives 2. A screen too
  // small even for zoom 1 still gets 1.
  const struct {
    double largeur, hauteur;  // pixels
    double zoom;
  } cas[] = {
      {1920, 1080, 4}, {1024, 768, 3}, {1024, 744, 3}, {1024, 743, 2}, {800, 600, 2},
      {413, 1080, 2},  {414, 1080, 3}, {300, 300, 1},  {100, 100, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(Message() << c.largeur << "x" << c.hauteur);
    EXPECT_EQ(confort::ZoomMaximal(b.c.Form1, {c.largeur * 15, c.hauteur * 15}), c.zoom);
  }
}

// A text to paste and the state it must leave. When a paste stops early, the keys typed before the
// stop remain, so sequence and affiche describe that partial calculation.
struct CasCollage {
  const char* texte;
  ResultatCollage::Issue issue;
  const char* sequence;
  const char* affiche;  // LblEcran(0)
};

TEST(Collage, TypesTheTextAsKeys) {
  using I = ResultatCollage::Issue;
  // Common signs are turned into the calculator's own: * gives ×, a hyphen gives –, a point gives
  // a comma, and √ and π give Ö and p. Spaces and a final line break are dropped. A second line
  // refuses the whole text before any key is typed, hence the empty sequence and the display at 0.
  // The letters a and o stop the paste, although c is typed as a function.
  const CasCollage cas[] = {
      {"2+3*(4-1)=", I::Complet, "2+3×(4–1)=", "11"},
      {"12,5×2=", I::Complet, "12,5×2=", "25"},
      {"1.5+1=", I::Complet, "1,5+1=", "2,5"},
      {"9÷3–1=", I::Complet, "9/3–1=", "2"},
      {"8/2-1=\n", I::Complet, "8/2–1=", "3"},
      {"3²+2³=", I::Complet, "3²+2³=", "17"},
      {"√16=", I::Complet, "Ö16=", "4"},
      {"2π", I::Complet, "2p", "6,283 185 3"},
      {"1 000 + 1 =", I::Complet, "1000+1=", "1 001"},
      {"2××3=", I::Complet, "K×  2×3=", "6"},
      {"2×-3=", I::Refuse, "2×", "2"},
      {"2+3!4", I::Inconnu, "2+3", "3"},
      {"2+3a", I::Inconnu, "2+3", "3"},
      {"c60=", I::Complet, "c60=", "0,5"},
      {"3×2o", I::Inconnu, "3×2", "2"},
      {"1+1\n2", I::PlusieursLignes, "", "0"},
  };
  for (const CasCollage& c : cas) {
    SCOPED_TRACE(c.texte);
    Banc b;
    const ResultatCollage r = Colle(b.c, DepuisUtf8(c.texte));
    EXPECT_EQ(r.issue, c.issue);
    EXPECT_EQ(b.Sequence(), c.sequence);
    EXPECT_EQ(VersUtf8(b.c.LblEcran[0].Caption), c.affiche);
    // The hint must be empty exactly when the paste is complete: a stop without a hint fails, and
    // so does a hint after a success.
    EXPECT_EQ(IndiceCollage(r, b.c).empty(), c.issue == I::Complet);
  }
}

TEST(Collage, TheStopSaysWhichCharacterAndWhy) {
  Banc b;
  const ResultatCollage r = Colle(b.c, u"2×–3");
  // tapes counts what went in before the stop, here 2 and ×, and so excludes the refused sign
  // itself. The reason comes from the calculator's Refus, which is why IndiceCollage needs the
  // calculator as well as the result.
  EXPECT_EQ(r.tapes, 2u);
  EXPECT_EQ(r.caractere, U'–');
  EXPECT_EQ(b.c.Refus, RaisonRefus::NegatifApresProduit);
  EXPECT_EQ(VersUtf8(IndiceCollage(r, b.c)),
            "Collage arrêté à « – » : Nombre négatif : ouvrez une parenthèse, 5×(–3)");

  Banc inconnu;
  const ResultatCollage ri = Colle(inconnu.c, u"4+x");
  EXPECT_EQ(ri.caractere, U'x');
  EXPECT_NE(VersUtf8(IndiceCollage(ri, inconnu.c)).find("« x »"), std::string::npos);
}

// The stopping character is quoted so that the hint shows it and stays readable around it.
TEST(Collage, TheStoppingCharacterIsQuotedSafely) {
  // A character that can be seen is quoted as it is; controls, direction marks, lone accents and
  // halves of a surrogate pair are given by code and kind. The texts are std::u16string so that
  // one can hold a null character. That one passes its length, 4, and splits its literal so that
  // the 3 does not become part of the octal escape.
  const struct {
    std::u16string texte;
    const char* cite;
  } cas[] = {
      {u"2+\U0001F600", "« \U0001F600 »"},
      {u"2+\U0001F600\U0001F600", "« \U0001F600 »"},
      {u"2+\u00E9", "« é »"},
      {u"2+\u202E3", "U+202E (marque de direction)"},
      {u"2+\u20663", "U+2066 (marque de direction)"},
      {u"2+\u0301", "U+0301 (accent seul)"},
      {std::u16string(u"2+\0"
                      u"3",
                      4),
       "U+0000 (caractère de contrôle)"},
      {u"2+\u001B", "U+001B (caractère de contrôle)"},
      {u"2+\u0085", "U+0085 (caractère de contrôle)"},
      {u"2+\u200B3", "U+200B (caractère invisible)"},
      {u"2+\uFEFF", "U+FEFF (caractère invisible)"},
      {u"2+\u2028", "U+2028 (séparateur de ligne)"},
      {u"2+\U000E0041", "U+E0041 (caractère invisible)"},
      {std::u16string(u"2+") + char16_t(0xD83D), "U+D83D (moitié de caractère)"},
      {std::u16string(u"2+") + char16_t(0xDE00) + u"3", "U+DE00 (moitié de caractère)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cite);
    Banc b;
    const ResultatCollage r = Colle(b.c, c.texte);
    EXPECT_EQ(r.issue, ResultatCollage::Issue::Inconnu);
    // An unknown character gives this wording, with no reason from the calculator. A key it
    // refused is worded "arrêté à", followed by that reason, as the tests around this one show.
    EXPECT_EQ(VersUtf8(IndiceCollage(r, b.c)), std::string("Collage arrêté : ") + c.cite +
                                                   " n'est pas une touche de la calculatrice");
  }
}

TEST(Collage, UnderTheLockNothingIsTyped) {
  Banc b;
  // The division by zero locks the keyboard, so the pasted 7 is refused like a typed one and the
  // sequence keeps its error.
  b.Tape("5/0=");
  const ResultatCollage r = Colle(b.c, u"7");
  EXPECT_EQ(r.issue, ResultatCollage::Issue::Refuse);
  EXPECT_EQ(b.Sequence(), "5/0=");
  EXPECT_EQ(VersUtf8(IndiceCollage(r, b.c)).find("Collage arrêté à « 7 » : Division par zéro"), 0u);
}

TEST(Collage, ATextPastTheLimitIsRefusedWhole) {
  Banc b;
  // The limit applies to the raw text, before spaces are dropped. One character too many types
  // nothing, whereas LongueurMaxCollage - 1 spaces and a 7 are exactly at the limit and leave only
  // "7" in the sequence.
  const Texte limite(LongueurMaxCollage, u'1');
  Texte plus = limite + u'1';
  EXPECT_EQ(Colle(b.c, plus).issue, ResultatCollage::Issue::TropLong);
  EXPECT_EQ(b.Sequence(), "");
  // At the limit the text is typed (the number's own digits are not refused).
  Texte juste = Texte(LongueurMaxCollage - 1, u' ') + u'7';
  EXPECT_EQ(Colle(b.c, juste).issue, ResultatCollage::Issue::Complet);
  EXPECT_EQ(b.Sequence(), "7");
}

struct CasTableur {
  double x;
  const char* texte;
};

TEST(CopieTableur, FifteenDigitsDecimalCommaAndENotation) {
  // Plain writing runs from 0.00001 up to just below 1E+15; outside that range the E form takes
  // over, with a signed exponent of at least two digits. Fifteen significant digits are kept in
  // all: 666666,666666667 has six before the comma and nine after.
  const CasTableur cas[] = {
      {0, "0"},
      {1.0 / 3, "0,333333333333333"},
      {-2.5, "-2,5"},
      {1234567.125, "1234567,125"},
      {1.5e20, "1,5E+20"},
      {1e15, "1E+15"},
      {999999999999999, "999999999999999"},
      {0.00001, "0,00001"},
      {0.0000099, "9,9E-06"},
      {-1.25e-100, "-1,25E-100"},
      {2.0 / 3 * 1e6, "666666,666666667"},
      {123456789012345678.0, "1,23456789012346E+17"},
  };
  for (const CasTableur& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(VersUtf8(NombreTableur(c.x)), c.texte);
  }
}

TEST(CopieTableur, TheValueOnThePanelOrTheMessage) {
  // The text follows the panel, not the finished result: "2+3" gives the operand 3, and "2×3+"
  // gives the 6 already worked out. The minus is written as a plain hyphen, -8, not as the
  // calculator's –.
  const struct {
    const char* touches;
    const char* texte;
  } cas[] = {
      {"1/3=", "0,333333333333333"}, {"12,5", "12,5"}, {"2+3", "3"}, {"2×3+", "6"},
      {"5/0=", "Division ??"},       {"–4×2=", "-8"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches);
    Banc b;
    b.Tape(c.touches);
    EXPECT_EQ(VersUtf8(TexteTableur(b.c)), c.texte);
  }
}

TEST(Historique, FinishedCalculationsNewestFirst) {
  Banc b;
  Historique h;
  // Observes after every key, as a window would, rather than once after the whole script. The four
  // scripts finish four calculations, and index 3 is the oldest.
  auto tape = [&](const char* touches) {
    for (char16_t t : DepuisUtf8(touches)) {
      b.c.Touche_Click(IndexTouche(t));
      h.Observe(b.c);
    }
  };
  tape("2+3×(4–1)=");
  tape("1/3=");
  tape("#5/0=");
  tape("#c60=");
  ASSERT_EQ(h.Entrees().size(), 4u);
  EXPECT_EQ(VersUtf8(h.Entrees()[3].Ligne()), "2+3×(4–1) = 11");
  // The sign before the result tells how it was obtained: ≈ for one the display had to round, =
  // for an exact one, and a colon before an error message.
  EXPECT_EQ(VersUtf8(h.Entrees()[2].Ligne()), "1÷3 ≈ 0,333 333 3");
  EXPECT_EQ(VersUtf8(h.Entrees()[1].Ligne()), "5÷0 : Division ??");
  EXPECT_EQ(VersUtf8(h.Entrees()[0].Ligne()), "cos 60 = 0,5");
  // A refused ENT or a key after "=" notes nothing more; AC does not clear the list.
  tape("=#");
  EXPECT_EQ(h.Entrees().size(), 4u);
}

// A key refused on the way to the result is marked on the calculation's line, and on that one
// only.
TEST(Historique, MarksTheKeyRefusedInTheCalculation) {
  // The mark lasts as long as its calculation: correcting the "=" and pressing it again keeps it,
  // while AC or a new number after "=" drops it. An ENT refused on an empty sequence or after a
  // result leaves no mark on the next line.
  const struct {
    const char* touches;
    const char* ligne;
  } cas[] = {
      {"2×–3=", "2×3 = 6  (« – » refusé)"},
      {"2×–3=#4=", "4 = 4"},
      {"2×–3=5+1=", "5+1 = 6"},
      {"2×–3=←=", "2×3 = 6  (« – » refusé)"},
      {"Ö–4=", "√4 = 2  (« – » refusé)"},
      {"2,,5=", "2,5 = 2,5  (« , » refusé)"},
      {"2×–(–3)=", "2×(–3) = – 6  (« – » refusé)"},
      {"1/0=", "1÷0 : Division ??"},
      {"5××3=", "K× 5×3 = 15"},
      {"=2+1=", "2+1 = 3"},
      {"2+3==1=", "1 = 1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.touches);
    Banc b;
    b.Tape(c.touches);
    EXPECT_EQ(VersUtf8(EntreeDe(b.c).Ligne()), c.ligne);
  }
}

TEST(Historique, KeepsTheLastFifty) {
  Banc b;
  Historique h;
  for (int i = 1; i <= 60; ++i) {
    b.Tape("#");
    h.Observe(b.c);
    // Sets the sequence directly instead of typing it. With sixty calculations and room for fifty,
    // the entries left run from 60 down to 11.
    b.c.Sequence = TextFromNumber(i) + u"=";
    b.c.ExécuteEtAffiche();
    h.Observe(b.c);
  }
  ASSERT_EQ(h.Entrees().size(), Historique::Taille);
  EXPECT_EQ(VersUtf8(h.Entrees().front().Ligne()), "60 = 60");
  EXPECT_EQ(VersUtf8(h.Entrees().back().Ligne()), "11 = 11");
}

TEST(Historique, ScientificWritingAndConstants) {
  Banc b;
  b.c.Label1_Click(0);
  b.Tape("2X5×3=");
  EXPECT_EQ(VersUtf8(EntreeDe(b.c).Ligne()), "2×10⁵×3 = 6×10⁵");
  b.Tape("#1X–12÷4=");
  EXPECT_EQ(VersUtf8(EntreeDe(b.c).Ligne()), "1×10⁻¹²÷4 = 2,5×10⁻¹³");
  // CalculLisible drops the final "=", but keeps one in the middle, where the calculation went on
  // from a stored result.
  EXPECT_EQ(VersUtf8(CalculLisible(u"K/ 1/4×10=")), "K÷ 1÷4×10");
  EXPECT_EQ(VersUtf8(CalculLisible(u"2+3=m+4=")), "2+3= Min +4");
}

TEST(Infobulles, NameAndShortcutFromTheKeyboardTable) {
  const struct {
    int index;
    const char* bulle;
  } cas[] = {
      {12, "Acs — cosinus inverse, en degrés (Alt+C)"},
      {11, "x³ — cube (U ou B)"},
      {33, "ENT — calculer le résultat (Entrée ou « = »)"},
      {31, ", — virgule (« . » ou « , »)"},
      {26, "2 (2)"},
      {32, "×10^ — puissance de dix (X, en écriture scientifique)"},
      {18, "( — ouvrir une parenthèse (« ( »)"},
      {5, "√ — racine carrée (Page Down)"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(VersUtf8(InfobulleTouche(c.index)), c.bulle);
  }
  EXPECT_EQ(VersUtf8(InfobulleMode(false)),
            "Écriture décimale — cliquer pour l'écriture scientifique (E)");
  // Each key index must have a tooltip, including those not listed above.
  for (int i = 0; i < NombreTouches; ++i)
    EXPECT_FALSE(InfobulleTouche(i).empty()) << i;
}

// A key is named alike on its tooltip and in its accessible description.
TEST(Infobulles, NameTheShortcutsAsTheDescriptionsDo) {
  const std::string debut = "Touche ";
  int decrites = 0;
  for (int i = 0; i < NombreTouches; ++i) {
    // Splits a description such as "Touche U ou B" into its names and looks for each in the
    // tooltip's shortcuts. The 4 skips " ou " itself, and the loop ends once no separator is left.
    SCOPED_TRACE(i);
    const std::string decrit = clavier::RaccourciDecrit(i);
    if (decrit.empty()) continue;
    ++decrites;
    ASSERT_EQ(decrit.rfind(debut, 0), 0u);
    const std::string bulle = VersUtf8(RaccourcisTouche(i));
    std::string reste = decrit.substr(debut.size());
    while (!reste.empty()) {
      const auto ou = reste.find(" ou ");
      const std::string nom = reste.substr(0, ou);
      reste = ou == std::string::npos ? "" : reste.substr(ou + 4);
      EXPECT_NE(bulle.find(nom), std::string::npos) << nom << " not in " << bulle;
    }
  }
  // Keys without a description are skipped, so this makes sure that the loop compared at least
  // one.
  EXPECT_GT(decrites, 0);
}

}  // namespace
}  // namespace tabrelle::test
