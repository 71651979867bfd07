/*
 * Drives a loaded Calculatrice through Form_KeyUp and checks what a released key leaves behind:
 * the sequence, the focus, the refusal dash, the clipboard and the writing in force. The
 * ClavierTest fixture loads the form before a test, and the parameterised suites bring it to a
 * starting state with keypad clicks before sending one key. Two tests at the end skip the form and
 * query clavier::Raccourci directly, which maps a key code, modifiers and keyboard state to an
 * optional effect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/support/alphabet_touches.h"
#include "tests/ui/ui_support.h"
#include "ui/keyboard.h"

namespace tabrelle {
namespace {

constexpr int S = clavier::BitShift, Ctrl = clavier::BitCtrl, Alt = clavier::BitAlt;

// The keypad index that writes each token; the minus key writes the sign too.
int IndexDe(char16_t jeton) {
  const int i = test::IndexTouche(jeton);
  // ADD_FAILURE records the failure and lets the function go on to return a value; the fatal
  // FAIL() compiles only in functions returning void.
  if (i < 0) ADD_FAILURE() << "no key writes " << static_cast<int>(jeton);
  return i;
}

// Types `touches` on the keypad, one token a key.
void Tape(Calculatrice& c, std::u16string_view touches) {
  for (char16_t t : touches)
    c.Touche_Click(IndexDe(t));
}

// m stands before c because members are built in declaration order and c is constructed from m.
// Googletest makes a new fixture for each test, so no sequence, clipboard count or focus carries
// over.
class ClavierTest : public ::testing::Test {
 protected:
  void SetUp() override { c.Form_Load(); }
  MesureRonde m;
  Calculatrice c{m};
};

// ---- Keys that stand for a button -------------------------------------------------------

struct Raccourci {
  const char* touche;  // as the user knows it
  int code, modificateurs;
  // Must be a sequence the keypad accepts and writes unchanged, since the test compares Sequence
  // with it before sending the key.
  const char16_t* avant;  // typed on the keypad first
  const char16_t* apres;  // the sequence after the key
  bool scientifique = false;
};

// Googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Raccourci; otherwise a failing row would be printed as raw bytes.
void PrintTo(const Raccourci& r, std::ostream* os) {
  *os << r.touche << " (" << r.code << ", " << r.modificateurs << ") after \"" << VersUtf8(r.avant)
      << "\"";
}

class ToucheDuClavier : public ClavierTest, public ::testing::WithParamInterface<Raccourci> {};

// Replays a row as keypad clicks followed by one key. For "-" the clicks write 5, then code 54
// without modifiers must give 5–, whereas the same code with Shift is the row for the digit 6.
TEST_P(ToucheDuClavier, ActsAsItsButton) {
  const Raccourci& r = GetParam();
  // The switch comes before the typing, because Label1_Click refuses to leave decimal writing
  // while a number is being typed.
  if (r.scientifique) c.Label1_Click(0);
  Tape(c, r.avant);
  // Fatal, so that a starting sequence the keypad did not take is reported here and not blamed on
  // the shortcut.
  ASSERT_EQ(c.Sequence, r.avant);
  // Any value other than PictFocus would do: the check at the end then proves that the key moved
  // the focus.
  c.Focus = u"Touche(0)";
  c.Form_KeyUp(r.code, r.modificateurs);
  EXPECT_EQ(c.Sequence, r.apres);
  EXPECT_FALSE(c.LblAutorise.Visible);
  EXPECT_EQ(c.Focus, u"PictFocus");
}

// The main block's digits with Shift, the numeric keypad's without.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Keyboard, ToucheDuClavier,
    ::testing::Values(
        Raccourci{"7", 55, S, u"", u"7"},            Raccourci{"keypad 7", 103, 0, u"", u"7"},
        Raccourci{"8", 56, S, u"", u"8"},            Raccourci{"keypad 8", 104, 0, u"", u"8"},
        Raccourci{"9", 57, S, u"", u"9"},            Raccourci{"keypad 9", 105, 0, u"", u"9"},
        Raccourci{"4", 52, S, u"", u"4"},            Raccourci{"keypad 4", 100, 0, u"", u"4"},
        Raccourci{"5", 53, S, u"", u"5"},            Raccourci{"keypad 5", 101, 0, u"", u"5"},
        Raccourci{"6", 54, S, u"", u"6"},            Raccourci{"keypad 6", 102, 0, u"", u"6"},
        Raccourci{"1", 49, S, u"", u"1"},            Raccourci{"keypad 1", 97, 0, u"", u"1"},
        Raccourci{"2", 50, S, u"", u"2"},            Raccourci{"keypad 2", 98, 0, u"", u"2"},
        Raccourci{"3", 51, S, u"", u"3"},            Raccourci{"keypad 3", 99, 0, u"", u"3"},
        Raccourci{"0", 48, S, u"1", u"10"},          Raccourci{"keypad 0", 96, 0, u"1", u"10"},
        Raccourci{"7 with Shift and Alt", 55, S | Alt, u"", u"7"},
        Raccourci{"(", 53, 0, u"", u"("},            Raccourci{"Ctrl (", 53, Ctrl, u"", u"("},
        Raccourci{")", 219, 0, u"(5", u"(5)"},
        Raccourci{"*", 220, 0, u"5", u"5×"},         Raccourci{"keypad *", 106, 0, u"5", u"5×"},
        Raccourci{"/", 191, S, u"5", u"5/"},         Raccourci{"keypad /", 111, 0, u"5", u"5/"},
        Raccourci{"+", 187, S, u"5", u"5+"},         Raccourci{"keypad +", 107, 0, u"5", u"5+"},
        Raccourci{"-", 54, 0, u"5", u"5–"},          Raccourci{"keypad -", 109, 0, u"5", u"5–"},
        Raccourci{".", 190, S, u"5", u"5,"},         Raccourci{"keypad .", 110, 0, u"5", u"5,"},
        Raccourci{",", 188, 0, u"5", u"5,"},
        Raccourci{"P", 80, 0, u"", u"p"},            Raccourci{"Shift P", 80, S, u"", u"p"},
        Raccourci{"Enter", 13, 0, u"5", u"5="},      Raccourci{"=", 187, 0, u"5", u"5="},
        Raccourci{"M", 77, 0, u"5", u"5m"},          Raccourci{"Shift M", 77, S, u"5", u"5m"},
        Raccourci{"Alt+M", 77, Alt, u"5", u"5n"},
        Raccourci{"R", 82, 0, u"5+", u"5+r"},
        Raccourci{"Backspace", 8, 0, u"5+", u"5"},
        Raccourci{"O", 79, 0, u"5+", u""},
        Raccourci{"Page Down", 34, 0, u"", u"Ö"},
        Raccourci{"Page Up", 33, 0, u"5", u"5²"},
        Raccourci{"C", 67, 0, u"", u"c"},            Raccourci{"Alt+C", 67, Alt, u"", u"C"},
        Raccourci{"S", 83, 0, u"", u"s"},            Raccourci{"Alt+S", 83, Alt, u"", u"S"},
        Raccourci{"T", 84, 0, u"", u"t"},            Raccourci{"Alt+T", 84, Alt, u"", u"T"},
        Raccourci{"B", 66, 0, u"5", u"5³"},          Raccourci{"U", 85, 0, u"5", u"5³"},
        Raccourci{"X in scientific writing", 88, 0, u"5", u"5X", true}));
// clang-format on

// Keys with no row, or whose row does not apply: nothing at all changes.
struct SansEffet {
  const char* touche;
  int code, modificateurs;
  bool scientifique = false;
};

void PrintTo(const SansEffet& r, std::ostream* os) {
  *os << r.touche << " (" << r.code << ", " << r.modificateurs << ")";
}

class ToucheSansEffet : public ClavierTest, public ::testing::WithParamInterface<SansEffet> {};

// The state to preserve includes a visible refusal dash and a focus away from PictFocus, both of
// which a key standing for a button would change.
TEST_P(ToucheSansEffet, ChangesNothing) {
  const SansEffet& r = GetParam();
  if (r.scientifique) c.Label1_Click(0);
  Tape(c, u"5+");
  c.Touche_Click(23);  // refused after +: the red dash shows, and must stay
  c.Focus = u"Touche(0)";
  const auto avant = Instantane(c);
  c.Form_KeyUp(r.code, r.modificateurs);
  EXPECT_TRUE(Instantane(c) == avant);
  EXPECT_EQ(c.Focus, u"Touche(0)");
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ToucheSansEffet,
                         ::testing::Values(SansEffet{"Escape", 27, 0}, SansEffet{"Shift", 16, S},
                                           SansEffet{"X in decimal writing", 88, 0},
                                           SansEffet{"keypad 5 with Shift", 101, S},
                                           SansEffet{"Enter with Shift", 13, S},
                                           SansEffet{"G with the scroll keys hidden", 71, 0},
                                           SansEffet{"D with the scroll keys hidden", 68, 0},
                                           SansEffet{"Z", 90, 0},
                                           SansEffet{"keypad 7 with Shift", 103, S}));

// ---- The scroll keys ---------------------------------------------------------------------

// A digit "2" 150 wide makes the ⇒ key move on while the line ends past 2016 − 150.
TEST_F(ClavierTest, GAndDScrollWhenTheKeysAreShown) {
  m.propres.push_back({Police{u"Arial", 9}, u"2", 150});
  c.Sequence = Texte(30, u'1');
  c.AfficheSéquence();
  ASSERT_TRUE(c.Touche[35].Visible);
  // The start counts from 1: tokens 10 to 30 are the 21 shown, and a 22nd would end at 1980, past
  // 2016 − 90 = 1926.
  ASSERT_EQ(c.DebutAffichage, 10);  // 21 ones end at 1890, within 2016 − 90
  // Ones are 90 wide, so 21 of them end at 1890. That is past 2016 − 150 = 1866, which lets D move
  // the start from 10 to 11; the 20 ones left then end at 1800, within the limit.
  c.Form_KeyUp(68, 0);              // D
  EXPECT_EQ(c.DebutAffichage, 11);
  // Two steps back take the start from 11 past its first value of 10, so 9 shows that G is not
  // held at the place where the display began.
  c.Form_KeyUp(71, 0);  // G
  c.Form_KeyUp(71, 0);
  EXPECT_EQ(c.DebutAffichage, 9);
}

// ---- Ctrl+C ------------------------------------------------------------------------------

TEST_F(ClavierTest, CtrlCCopiesTheDecimalWriting) {
  for (int modificateurs : {Ctrl, Ctrl | S, Ctrl | Alt}) {
    SCOPED_TRACE(modificateurs);
    c.ChaineDecimale = u"– 12 345,6";
    const unsigned ecritures = c.Clipboard.Ecritures;
    c.Form_KeyUp(67, modificateurs);
    EXPECT_EQ(c.Clipboard.Contenu, u"– 12 345,6");
    EXPECT_EQ(c.Clipboard.Ecritures, ecritures + 2);  // emptied, then written
    // An empty sequence shows that the key was not also taken for the cosine.
    EXPECT_TRUE(c.Sequence.empty());
  }
}

TEST_F(ClavierTest, CtrlCCopiesTheScientificWritingJoined) {
  c.Label1_Click(0);
  c.ChaineMantisse = u"– 1,5";
  c.ChaineExposant = u"– 3";
  c.Form_KeyUp(67, Ctrl);
  EXPECT_EQ(c.Clipboard.Contenu, u"– 1,5×10^– 3");
}

// The count is absolute: two copies of two writes each make 4, so loading the form must write
// nothing to the clipboard and a repeat of the same text must not be skipped.
TEST_F(ClavierTest, CopyingTwiceWritesTwice) {
  c.Form_KeyUp(67, Ctrl);
  c.Form_KeyUp(67, Ctrl);
  EXPECT_EQ(c.Clipboard.Contenu, u"0");
  EXPECT_EQ(c.Clipboard.Ecritures, 4u);
}

// ---- E -----------------------------------------------------------------------------------

TEST_F(ClavierTest, ESwitchesTheWriting) {
  c.Focus = u"Touche(0)";
  c.Form_KeyUp(69, 0);
  EXPECT_EQ(c.Label1[0].Tag, u"1");
  EXPECT_EQ(c.Focus, u"PictFocus");
  c.Form_KeyUp(69, S);
  EXPECT_EQ(c.Label1[0].Tag, u"0");
}

// ---- The answer shortcut -----------------------------------------------------------------

struct Reponse {
  const char* nom;
  const char16_t* avant;  // typed on the keypad
  const char16_t* apres;
  bool scientifique = false;
};

void PrintTo(const Reponse& r, std::ostream* os) {
  *os << r.nom;
}

class RaccourciReponse : public ClavierTest, public ::testing::WithParamInterface<Reponse> {};

// The answer token is added where an operand may start (5+ gives 5+A), replaces a finished
// calculation (5+3= gives A), and is dropped after a complete operand (5 stays 5). Sequence is not
// compared with avant after the typing, because constant mode rewrites it: 5×× becomes K×  5×.
TEST_P(RaccourciReponse, AppendsOrRestartsFromTheAnswer) {
  const Reponse& r = GetParam();
  if (r.scientifique) c.Label1_Click(0);
  Tape(c, r.avant);
  c.Focus = u"Touche(0)";
  c.Form_KeyUp(65, 0);
  EXPECT_EQ(c.Sequence, r.apres);
  // Here the focus stays put even when the token is added, unlike with the keys that stand for a
  // button.
  EXPECT_EQ(c.Focus, u"Touche(0)");
}

// What decides is the state at the last token: 5+3= restarts but 5+3=m does not, and 5/0= restarts
// while 5/0+, still showing its error, is left alone.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, RaccourciReponse,
    ::testing::Values(
        Reponse{"after an operator", u"5+", u"5+A"},
        Reponse{"after a parenthesis", u"5×(", u"5×(A"}, Reponse{"after a function", u"c", u"cA"},
        Reponse{"on an empty sequence", u"", u"A"}, Reponse{"after a number", u"5", u"5"},
        Reponse{"after a closing parenthesis", u"(5)", u"(5)"}, Reponse{"after pi", u"p", u"p"},
        Reponse{"after a finished calculation", u"5+3=", u"A"},
        Reponse{"after = and Min", u"5+3=m", u"5+3=m"},
        Reponse{"while the exponent is awaited", u"5X", u"5X", true},
        Reponse{"after the exponent's sign", u"5X-", u"5X-", true},
        Reponse{"in constant mode", u"5××", u"K×  5×"},
        Reponse{"in constant mode after =", u"5××3=", u"K×  5×3="},
        Reponse{"while an error is shown", u"5/0+", u"5/0+"},
        Reponse{"after a division by zero closed by =", u"5/0=", u"A"}));

// The shortcut is no key of the keypad: the red dash stays as the last key left it.
TEST_F(ClavierTest, AnswerShortcutLeavesTheRefusalIndicator) {
  Tape(c, u"5+");
  c.Touche_Click(23);  // × after + is refused
  ASSERT_TRUE(c.LblAutorise.Visible);
  c.Form_KeyUp(65, 0);
  EXPECT_EQ(c.Sequence, u"5+A");
  EXPECT_TRUE(c.LblAutorise.Visible);
}

TEST_F(ClavierTest, AnswerShortcutIsEvaluated) {
  Tape(c, u"2+3=");
  c.Form_KeyUp(65, 0);
  EXPECT_EQ(c.Sequence, u"A");
  EXPECT_EQ(c.ChaineDecimale, u"5");
  // Fatal because front() on an empty container is undefined.
  ASSERT_FALSE(c.Picture1[1].Dessin.empty());
  EXPECT_EQ(c.Picture1[1].Dessin.front().Text, u"Ans");
}

// ---- The table itself --------------------------------------------------------------------

// The first matching row decides: Ctrl+C copies rather than types cos, Alt picks the inverse
// functions, and G and D depend on the scroll keys alone.
TEST(KeyboardTable, FirstMatchingRowDecides) {
  using clavier::Action;
  using clavier::Effet;
  struct Ligne {
    int code, modificateurs;
    clavier::EtatClavier etat;
    std::optional<Effet> effet;
  };
  // The first two flags stand for the scroll keys, the third for scientific writing.
  const clavier::EtatClavier rien{}, defilement{true, true, false},
      scientifique{false, false, true};
  // Pairs sharing a code pin down the modifiers: 53 gives index 21 with Shift and 18 without, 188
  // opens the help with Shift and gives 31 without.
  const Ligne lignes[] = {
      {67, Ctrl, rien, Effet{Action::Copie}},
      {67, Ctrl | Alt, rien, Effet{Action::Copie}},
      {67, 0, rien, Effet{Action::Touche, 7}},
      {67, Alt, rien, Effet{Action::Touche, 12}},
      {65, Ctrl | S | Alt, rien, Effet{Action::Reponse}},
      {71, 0, defilement, Effet{Action::Touche, 34}},
      {68, 0, defilement, Effet{Action::Touche, 35}},
      {71, 0, rien, std::nullopt},
      {68, 0, scientifique, std::nullopt},
      {88, 0, scientifique, Effet{Action::Touche, 32}},
      {88, 0, defilement, std::nullopt},
      {69, 0, rien, Effet{Action::Ecriture}},
      {188, S, rien, Effet{Action::OuvrirAide}},
      {188, 0, rien, Effet{Action::Touche, 31}},
      {112, Alt, rien, Effet{Action::OuvrirAide}},
      {187, S, rien, Effet{Action::Touche, 28}},
      {187, 0, rien, Effet{Action::Touche, 33}},
      {53, S, rien, Effet{Action::Touche, 21}},
      {53, 0, rien, Effet{Action::Touche, 18}},
      {54, 0, rien, Effet{Action::Touche, 29}},
      {101, S, rien, std::nullopt},
      {16, S, rien, std::nullopt},
      {27, 0, rien, std::nullopt},
  };
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(::testing::Message() << l.code << " with " << l.modificateurs);
    const auto effet = clavier::Raccourci(l.code, l.modificateurs, l.etat);
    // Stops the test on a mismatch, because l.effet is dereferenced below on the strength of effet
    // alone.
    ASSERT_EQ(effet.has_value(), l.effet.has_value());
    if (effet) {
      EXPECT_EQ(effet->action, l.effet->action);
      EXPECT_EQ(effet->Index, l.effet->Index);
    }
  }
}

// Every key code with every modifier gives an index of the table or nothing else.
TEST(KeyboardTable, GivesOnlyIndicesOfTheKeypad) {
  // 256 codes × 8 modifier masks × 8 states make 16,384 calls; the three bits of etat become the
  // three flags of EtatClavier.
  for (int code = 0; code < 256; ++code)
    for (int modificateurs = 0; modificateurs < 8; ++modificateurs)
      for (int etat = 0; etat < 8; ++etat) {
        const auto effet = clavier::Raccourci(code, modificateurs,
                                              {(etat & 1) != 0, (etat & 2) != 0, (etat & 4) != 0});
        if (effet && effet->action == clavier::Action::Touche) {
          EXPECT_GE(effet->Index, 0) << code;
          EXPECT_LT(effet->Index, NombreTouches) << code;
        } else if (effet) {
          EXPECT_EQ(effet->Index, -1) << code;
        }
      }
}

}  // namespace
}  // namespace tabrelle
