/*
 * Checks how the calculator draws its typed sequence in Picture1[1], and from which character the
 * drawing starts when the line is too wide. For many states a slow, plain model draws the same
 * state on a second calculator, and both must end alike; named, random and very long sequences go
 * through this comparison. The other tests do without the model and compare with positions, styles
 * and starts worked out by hand, which also catches a mistake that both drawings would share. The
 * hand-made numbers rest on the round widths of MesureRonde, with single widths replaced where a
 * test needs an exact line end. Starts count from 1, and a step back changes only the start of the
 * next drawing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/ui/ui_support.h"

namespace tabrelle {
namespace {

// The blue byte is the high one, so 0xFF0000 is blue here and not red.
constexpr std::uint32_t Noir = 0x000000, Bleu = 0xFF0000, Gris = 0x808080;

// ---- The yardstick ----------------------------------------------------------------------
// The drawing done the plain way: every character of the drawn text looked up in the table,
// and the whole text drawn again for every character the line overflows by.

bool Chiffre(char16_t c) {
  // Only the ten plain digits: ² and ³ lie outside this range and have their own styles.
  return c >= u'0' && c <= u'9';
}

// Tells whether a digit that follows avant belongs to a raised exponent: avant must end in X, X-,
// X and a digit, or X- and a digit. That allows two digits at most. In "X123" the 3 is preceded by
// "X12", which matches none of the four, so it is drawn at normal size.
bool TermineExposant(const Texte& avant) {
  // The size is unsigned, so each test checks n before subtracting; on a short text n - 2 or n - 3
  // would wrap round to a huge position.
  const std::size_t n = avant.size();
  if (n >= 1 && avant[n - 1] == u'X') return true;
  if (n >= 2 && avant.substr(n - 2) == u"X-") return true;
  if (n >= 2 && avant[n - 2] == u'X' && Chiffre(avant[n - 1])) return true;
  if (n >= 3 && avant.substr(n - 3, 2) == u"X-" && Chiffre(avant[n - 1])) return true;
  return false;
}

// Adds the drawing of dessin to the panel, one token after another, each Print moving CurrentX on
// to where the next begins. The style of a character depends only on dessin itself: an X that was
// scrolled away before the start no longer raises the digits after it.
void DessineReference(Panneau& p, const MesureTexte& m, const Texte& dessin) {
  // Changes only the name and the size; the other font properties stay as the reset at the end of
  // each turn left them.
  const auto police = [&](const char16_t* nom, double taille) {
    p.Font.Nom = nom;
    p.Font.Taille = taille;
  };
  // Print works with the panel's current font, colour and height, so all three are set before it.
  // CurrentX is not touched, since it carries the end of the token before.
  const auto imprime = [&](const char16_t* nom, double taille, std::uint32_t couleur, double y,
                           const Texte& texte) {
    police(nom, taille);
    p.ForeColor = couleur;
    p.CurrentY = y;
    p.Print(m, texte);
  };
  for (std::size_t i = 0; i < dessin.size(); ++i) {
    const char16_t c = dessin[i];
    // Needed by the raised minus, which sets no colour of its own and would otherwise keep the
    // blue or grey of an earlier token.
    p.ForeColor = Noir;
    switch (c) {
      case u'A':
        imprime(u"Arial", 7.5, Bleu, 15, u"Ans");
        break;
      case u'm':
        imprime(u"Arial", 7.5, Gris, 15, u"Min");
        break;
      case u'n':
        imprime(u"Arial", 7.5, Gris, 15, u"M+");
        break;
      case u'r':
        imprime(u"Arial", 7.5, Gris, 15, u"RM");
        break;
      case u'²':
        imprime(u"Arial", 6.75, Noir, -15, u"2");
        break;
      case u'³':
        imprime(u"Arial", 6.75, Noir, -15, u"3");
        break;
      case u'Ö':
        imprime(u"Symbol", 12, Noir, -75, u"√");
        break;
      case u'=':
        imprime(u"Symbol", 10, Noir, -30, u"↵");
        break;
      case u'X':
        imprime(u"Arial", 8.25, Noir, 15, u"×10");
        break;
      case u'p':
        imprime(u"Symbol", 12, Noir, -75, u"π");
        break;
      case u'c':
        imprime(u"Times New Roman", 9, Bleu, 0, u"cos");
        break;
      case u's':
        imprime(u"Times New Roman", 9, Bleu, 0, u"sin");
        break;
      case u't':
        imprime(u"Times New Roman", 9, Bleu, 0, u"tan");
        break;
      case u'C':
      case u'S':
      case u'T':
        imprime(u"Times New Roman", 9, Bleu, 0, c == u'C' ? u"cos" : c == u'S' ? u"sin" : u"tan");
        // Only the size changes for the small –1: it keeps the blue and the height of the name and
        // starts where the name ended. With round widths "cos" ends at 270 and the –1 at 405.
        police(u"Times New Roman", 6.75);
        p.Print(m, u"–1");
        break;
      case u'-':
        // Only a minus right after X is the sign of an exponent. The test on i keeps a minus at
        // the very start of the drawing from looking at the character before it.
        if (i >= 1 && dessin[i - 1] == u'X') {
          police(u"Arial", 8.25);
          // The space is measured in the font set just above, so police must come first. In
          // "2X-15" with round widths ×10 ends at 337.5, and the minus is printed at 337.5 + 24.75
          // = 362.25.
          p.CurrentX = p.CurrentX + 0.3 * p.TextWidth(m, u" ");
          p.CurrentY = -45;
          p.Print(m, u"-");
        } else {
          imprime(u"Arial", 9, Noir, 0, u"-");
        }
        break;
      default: {
        // A character that is not a digit is raised too, if it stands right after X and its code
        // is not below that of 0. So × and the en dash are raised in "5X×3" and "5X–3", while the
        // bracket and the comma of "5X(3" and "5X,3" stay at normal size.
        const bool exposant = Chiffre(c) ? TermineExposant(dessin.substr(0, i))
                                         : c >= u'0' && i >= 1 && dessin[i - 1] == u'X';
        if (exposant)
          imprime(u"Arial", 7.5, Noir, -30, Texte(1, c));
        else
          imprime(u"Arial", 9, Noir, 0, Texte(1, c));
      }
    }
    // Done after the last character as well: the caller then measures a space, and that width must
    // be the one of Arial 9, whatever token ended the line.
    p.Font = Police{u"Arial", 9, false, false};
    p.CurrentY = 0;
  }
}

// The model of AfficheSéquence. Each turn draws the whole text from the current start; if the line
// ends past the limit, the start moves on by one and everything is drawn again. Once it fits, or a
// scroll key was noted, the start may go back by one character, and the loop ends without another
// drawing.
void AfficheSequenceReference(Calculatrice& c) {
  Panneau& p = c.Picture1[1];
  const MesureTexte& m = c.Mesure();
  p.Visible = false;
  for (int tours = 0;; ++tours) {
    // The start has no upper bound in this loop. On a panel narrower than a space the limit is
    // negative, so even an empty line ending at 0 is past it and the loop would go on for good;
    // the count turns that into a failed test.
    if (tours > 100000) {
      ADD_FAILURE() << "the reference does not end";
      break;
    }
    // Each turn must begin on an empty panel, or the new pieces would follow those of the last
    // turn and the measured end would be wrong.
    p.Cls();
    const auto debut = static_cast<std::size_t>(c.DebutAffichage);
    // The start counts from 1, substr from 0. A start beyond the last character gives an empty
    // text, where substr could throw: for "12345" that is any start from 6 on.
    DessineReference(p, m, debut <= c.Sequence.size() ? c.Sequence.substr(debut - 1) : Texte());
    const double w = p.ScaleWidth, s = p.TextWidth(m, u" "), x = p.CurrentX;
    // Rounded to float on purpose, since the comparison with the double x can turn on it;
    // LimitsAreRoundedToSinglePrecision below has the numbers. With a width of 2016 and a space of
    // 90 the two limits are 1926 and 1746.
    const float limite = static_cast<float>(w - s), libre = static_cast<float>(w - 3 * s);
    // A noted scroll key only stops the move forward; the step back below can still happen. The
    // two scroll keys are shown here and are not hidden again when a line fits.
    if (!c.DefilementDemande() && x > limite) {
      ++c.DebutAffichage;
      c.Touche[34].Visible = true;
      c.Touche[35].Visible = true;
      continue;
    }
    // A single step, and the panel keeps what it shows: the drawing on it still begins one
    // character later than the new start.
    if (libre > x && c.DebutAffichage > 1) --c.DebutAffichage;
    break;
  }
  // The note holds for one drawing. Kept longer, it would stop the line from following what is
  // typed next.
  c.OublieDefilement();
  p.Visible = true;
}

// ---- A panel state and the two drawings of it ---------------------------------------------

struct Etat {
  std::string nom;
  std::string sequence;  // UTF-8
  // Position of the first drawn character, counted from 1; it may lie past the end of the
  // sequence.
  int debut = 1;
  double largeur = 2016;  // the panel's ScaleWidth
  // "1" stands for a scroll key noted just before the drawing; Prepare turns it into a call of
  // NoteDefilement.
  const char16_t* tagRetour = u"0";
  const char16_t* tagAvance = u"0";
  // Whether the scroll keys are on view before the drawing, to check that a line that fits leaves
  // them as they were.
  bool touchesVisibles = false;
};

// GoogleTest finds this overload through the namespace of Etat and uses it to name a failing
// state; without it the parameter would be printed as raw bytes.
void PrintTo(const Etat& e, std::ostream* os) {
  *os << e.nom << ": \"" << e.sequence << "\" from " << e.debut << ", width " << e.largeur
      << ", tags " << VersUtf8(e.tagRetour) << VersUtf8(e.tagAvance);
}

// Puts a calculator in the given state without typing a key. The scroll notes are cleared first,
// so that only those asked for by the tags are set.
void Prepare(Calculatrice& c, const Etat& e) {
  c.Sequence = DepuisUtf8(e.sequence);
  c.DebutAffichage = e.debut;
  c.Picture1[1].ScaleWidth = e.largeur;
  c.OublieDefilement();
  // The tag is a pointer to characters; made into a Texte, its content is compared and not its
  // address.
  if (Texte(e.tagRetour) == u"1") c.NoteDefilement(touche::DefileArriere);
  if (Texte(e.tagAvance) == u"1") c.NoteDefilement(touche::DefileAvant);
  c.Touche[34].Visible = e.touchesVisibles;
  c.Touche[35].Visible = e.touchesVisibles;
}

// Draws the state with AfficheSéquence and with the yardstick, and checks that both leave the
// same start, drawing, tags and scroll keys.
void CompareAuModele(const MesureTexte& m, const Etat& e) {
  // Both calculators share one measure and get the same state, so any difference after the two
  // calls comes from the drawing.
  Calculatrice rapide(m), modele(m);
  Prepare(rapide, e);
  Prepare(modele, e);
  rapide.AfficheSéquence();
  AfficheSequenceReference(modele);
  EXPECT_EQ(rapide.DebutAffichage, modele.DebutAffichage);
  EXPECT_EQ(rapide.Picture1[1], modele.Picture1[1]);
  EXPECT_EQ(rapide.Touche[34], modele.Touche[34]);
  EXPECT_EQ(rapide.Touche[35], modele.Touche[35]);
}

// Round widths: Arial 9 is 90 a character, a space too, so W − S is 1926 on the panel of 2016;
// Arial 8.25 is 82.5, Arial 7.5 is 75, Times New Roman 9 is 90.
const std::vector<Etat> EtatsNommes = {
    {"exponent with its sign", "2X-15"},
    {"exponent at the start of the drawing", "X12"},
    {"third digit of an exponent", "5X123"},
    {"third digit after the sign", "5X-123"},
    {"exponent sign not after X", "5–-3"},
    {"non-digit after X", "5X×3"},
    {"en dash after X", "5X–3"},
    {"character below 0 after X", "5X(3"},
    {"comma after X", "5X,3"},
    {"X before the start", "2X12", 3},
    {"X two before the start", "2X-12", 3},
    {"sign right at the start", "2X-12", 3},
    {"every way of its own", "AmnrÖ9²³=Xpcst(C1)S2T3"},
    {"root", "Ö9"},
    {"inverse cosine", "C30"},
    {"square", "5²"},
    {"fits exactly", "12345678901234567890", 1, 1890},
    {"overflows by one twip", "12345678901234567890", 1, 1889.5},
    {"long line scrolls", "123456789012345678901234567890"},
    {"long line from a later start", "123456789012345678901234567890", 8},
    {"start already past the fit", "123456789012345678901234567890", 20},
    {"back tag holds the start", "123456789012345678901234567890", 1, 2016, u"1"},
    {"forward tag holds the start", "123456789012345678901234567890", 2, 2016, u"0", u"1"},
    {"start past the end", "12345", 9},
    {"start just past the end", "12345", 6},
    {"short line steps back", "1234", 5},
    {"scroll lands inside an exponent", "11111111111111111111X-12", 1, 700},
    {"scroll lands on the sign", "1111111111X-99", 1, 380},
    {"scroll lands after the sign", "1111111111X-99", 1, 280},
    {"scroll past every character", "cosX", 1, 100},
    {"wide token removed leaves room", "5+c5", 1, 400},
    {"keys already shown", "1234567890123456789012345678901234567890", 1, 2016, u"0", u"0", true},
    {"constant prefix", "K×  5×3=", 1},
};

// Runs every named state with both kinds of widths. An example with round ones: "5+c5" on a panel
// of 400 has the limit 310 and ends at 540, 450 and 360 from the first three starts. From the
// fourth it ends at 90, which is below 400 − 270 = 130, so the start goes back to 3.
class ComparaisonNommee : public ::testing::TestWithParam<Etat> {};

TEST_P(ComparaisonNommee, RoundWidths) {
  MesureRonde m;
  CompareAuModele(m, GetParam());
}

// Nothing is worked out by hand for these widths: the test asks only that the two drawings agree.
TEST_P(ComparaisonNommee, IrregularWidths) {
  MesureIrreguliere m;
  CompareAuModele(m, GetParam());
}

INSTANTIATE_TEST_SUITE_P(SequenceDisplay, ComparaisonNommee, ::testing::ValuesIn(EtatsNommes));

// Sequences drawn at random from the tokens, the exponent tokens most often, on panels of every
// width and from every start, against the yardstick.
TEST(SequenceDisplay, RandomStatesMatchTheYardstick) {
  // Half the draws take this list, where X is one token among many; the other half take the short
  // one, where X and the minus fill four places out of six. That makes signs and digits right
  // after an X common, which is where the styles are hardest to get right.
  const std::u16string jetons = u"0123456789,X-ArpmnÖ²³cstCST+–×/()=K ";
  const std::u16string frequents = u"X-X-12";
  // A fixed seed, so that a failing state comes back when the test is run again with the same
  // standard library.
  std::mt19937 alea(20260101);
  MesureRonde ronde;
  MesureIrreguliere irreguliere;
  for (int essai = 0; essai < 3000; ++essai) {
    Etat e;
    e.nom = "random " + std::to_string(essai);
    Texte s;
    const int longueur = std::uniform_int_distribution<int>(0, 70)(alea);
    for (int k = 0; k < longueur; ++k) {
      const auto& source = alea() % 2 ? jetons : frequents;
      s += source[alea() % source.size()];
    }
    e.sequence = VersUtf8(s);
    // Goes up to three past the last character, so that starts with nothing left to draw are tried
    // as well; an empty sequence gets the starts 1 to 3.
    e.debut = std::uniform_int_distribution<int>(1, longueur + 3)(alea);
    // The lower bound keeps the panel wider than a space, without which the model would not end.
    e.largeur = std::uniform_int_distribution<int>(200, 3000)(alea);
    if (alea() % 8 == 0) e.tagRetour = u"1";
    if (alea() % 8 == 0) e.tagAvance = u"1";
    e.touchesVisibles = alea() % 2;
    SCOPED_TRACE(::testing::PrintToString(e));
    // Odd trials use the round widths, even ones the irregular. The cast gives both branches the
    // common base type that the conditional operator needs.
    CompareAuModele(essai % 2 ? static_cast<const MesureTexte&>(ronde) : irreguliere, e);
    // One differing state is enough to work on; the following ones would only fill the output.
    if (HasFailure()) break;
  }
}

// Long sequences, where the start must move by more than a thousand characters at once.
TEST(SequenceDisplay, LongSequencesMatchTheYardstick) {
  // The pattern has 12 characters, so 150 copies make 1800. The last start, 1790, leaves only 11
  // of them to draw.
  MesureIrreguliere m;
  Texte longue;
  for (int k = 0; k < 150; ++k)
    longue += u"12,5X-3×c45+";
  for (int debut : {1, 700, 1750, 1790}) {
    Etat e{"long", VersUtf8(longue), debut};
    SCOPED_TRACE(::testing::PrintToString(e));
    CompareAuModele(m, e);
  }
}

// The limits are single-precision values: with a space of 0.1, W − S is 2015.9000244 and
// W − 3 × S is 2015.6999512. A line ending between the double and the single value sits on the
// single value's side.
TEST(SequenceDisplay, LimitsAreRoundedToSinglePrecision) {
  struct Cas {
    const char* nom;
    double fin;  // the width of the one drawn character
    int debutApres;
  };
  // The first end, 2015.90001, is above 2015.9 but not above the rounded limit, so the start stays
  // at 2. The second, 2015.69998, is below 2015.7 but above the rounded value, so there is no step
  // back. Only the third is below both, and the start becomes 1.
  for (const Cas& cas : {Cas{"past W − S in double only: no scroll", 2015.90001, 2},
                         Cas{"below W − 3 × S in double only: no step back", 2015.69998, 2},
                         Cas{"below both: step back", 2015.6999, 1}}) {
    SCOPED_TRACE(cas.nom);
    MesureRonde m;
    // An entry in propres replaces the width of one text in one font; the other widths stay round.
    m.propres.push_back({Police{u"Arial", 9}, u" ", 0.1});
    m.propres.push_back({Police{u"Arial", 9}, u"7", cas.fin});
    Calculatrice c(m);
    c.Sequence = u"17";
    // Starting at the second character leaves only the 7 to draw, so its width is the end of the
    // line.
    c.DebutAffichage = 2;
    c.AfficheSéquence();
    EXPECT_EQ(c.DebutAffichage, cas.debutApres);
    EXPECT_FALSE(c.Touche[35].Visible);
  }
}

// The end of the line is added up as the drawing adds it: ×10, then the shift of the raised
// minus, then the minus. These widths give 1000 exactly in that order and one bit more in
// another, and 1000 is the limit.
TEST(SequenceDisplay, LineEndIsSummedInTheDrawingsOrder) {
  MesureRonde m;
  const Police arial825{u"Arial", 8.25};
  m.propres.push_back({arial825, u"×10", 288.248});
  m.propres.push_back({arial825, u" ", 83.848});
  // 288.248 + 0.3 × 83.848 = 313.4024, and with the minus 1000.
  m.propres.push_back({arial825, u"-", 686.5976});
  Calculatrice c(m);
  c.Sequence = u"X-";
  c.DebutAffichage = 1;
  // The space of Arial 9 is still 90, as only the one of Arial 8.25 was replaced: 1090 − 90 gives
  // the limit 1000. One bit above it would already move the start to 2.
  c.Picture1[1].ScaleWidth = 1090;
  c.AfficheSéquence();
  // An exact comparison on purpose: a tolerance would hide a sum made in another order.
  EXPECT_EQ(c.Picture1[1].CurrentX, 1000);
  EXPECT_EQ(c.DebutAffichage, 1);
  EXPECT_FALSE(c.Touche[35].Visible);
}

// Narrower than a space, no line fits: the start goes past the end and stops there.
TEST(SequenceDisplay, PanelNarrowerThanASpaceEndsPastTheEnd) {
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = u"7+8";
  c.DebutAffichage = 1;
  // The limit is 50 − 90 = −40, so even an empty line, ending at 0, counts as too long. The start
  // must stop at 4, one past the three characters. It does not step back either, since 50 − 270 is
  // below 0.
  c.Picture1[1].ScaleWidth = 50;
  c.AfficheSéquence();
  EXPECT_EQ(c.DebutAffichage, 4);
  EXPECT_TRUE(c.Picture1[1].Dessin.empty());
  EXPECT_TRUE(c.Touche[35].Visible);
}

// ---- What the drawing looks like ----------------------------------------------------------

struct Trait {
  std::u16string texte;
  const char16_t* police;
  double taille;
  std::uint32_t couleur;
  // Where the piece begins, that is the panel's position before the Print moves it on.
  double x, y;
};

struct Dessin {
  std::string nom;
  std::string sequence;
  // In the order of printing. One character may give two pieces: C prints "cos" and then "–1".
  std::vector<Trait> traits;
  double fin;  // CurrentX at the end
};

void PrintTo(const Dessin& d, std::ostream* os) {
  *os << d.nom << ": \"" << d.sequence << "\"";
}

class Notation : public ::testing::TestWithParam<Dessin> {};

// Compares each printed piece with its text, font, colour and place, all worked out by hand from
// the round widths and without the model.
TEST_P(Notation, PrintsTheTokensInTheirStyles) {
  const Dessin& d = GetParam();
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = DepuisUtf8(d.sequence);
  c.DebutAffichage = 1;
  c.AfficheSéquence();
  const Panneau& p = c.Picture1[1];
  // An ASSERT, because the loop below reads p.Dessin at every position of the expected list. On a
  // failure the whole panel is printed.
  ASSERT_EQ(p.Dessin.size(), d.traits.size()) << ::testing::PrintToString(p);
  for (std::size_t k = 0; k < d.traits.size(); ++k) {
    const Trait& t = d.traits[k];
    const Impression& i = p.Dessin[k];
    SCOPED_TRACE(::testing::PrintToString(i));
    EXPECT_EQ(i.Text, t.texte);
    // The extra brackets keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(i.Font, (Police{t.police, t.taille}));
    EXPECT_EQ(i.ForeColor, t.couleur);
    // x is a sum of widths with fractions, so it gets a small tolerance; the height is set
    // directly for each piece and must be exact.
    EXPECT_NEAR(i.CurrentX, t.x, 1e-9);
    EXPECT_EQ(i.CurrentY, t.y);
  }
  EXPECT_NEAR(p.CurrentX, d.fin, 1e-9);
  // The panel must be left on the base line, in the normal font and visible again, whatever the
  // last token was.
  EXPECT_EQ(p.CurrentY, 0);
  EXPECT_EQ(p.Font, (Police{u"Arial", 9}));
  EXPECT_TRUE(p.Visible);
}

// The raised minus moves right by 0.3 of a space at Arial 8.25: 0.3 × 82.5 = 24.75.
INSTANTIATE_TEST_SUITE_P(SequenceDisplay, Notation,
                         ::testing::Values(Dessin{"power of ten with its sign",
                                                  "2X-15",
                                                  {{u"2", u"Arial", 9, Noir, 0, 0},
                                                   {u"×10", u"Arial", 8.25, Noir, 90, 15},
                                                   {u"-", u"Arial", 8.25, Noir, 362.25, -45},
                                                   {u"1", u"Arial", 7.5, Noir, 444.75, -30},
                                                   {u"5", u"Arial", 7.5, Noir, 519.75, -30}},
                                                  594.75},
                                           Dessin{"drawing that begins with X12",
                                                  "X12",
                                                  {{u"×10", u"Arial", 8.25, Noir, 0, 15},
                                                   {u"1", u"Arial", 7.5, Noir, 247.5, -30},
                                                   {u"2", u"Arial", 7.5, Noir, 322.5, -30}},
                                                  397.5},
                                           Dessin{"third digit of an exponent at normal size",
                                                  "X123",
                                                  {{u"×10", u"Arial", 8.25, Noir, 0, 15},
                                                   {u"1", u"Arial", 7.5, Noir, 247.5, -30},
                                                   {u"2", u"Arial", 7.5, Noir, 322.5, -30},
                                                   {u"3", u"Arial", 9, Noir, 397.5, 0}},
                                                  487.5},
                                           Dessin{"square root",
                                                  "Ö9",
                                                  {{u"√", u"Symbol", 12, Noir, 0, -75},
                                                   {u"9", u"Arial", 9, Noir, 120, 0}},
                                                  210},
                                           Dessin{"inverse cosine",
                                                  "C30",
                                                  {{u"cos", u"Times New Roman", 9, Bleu, 0, 0},
                                                   {u"–1", u"Times New Roman", 6.75, Bleu, 270, 0},
                                                   {u"3", u"Arial", 9, Noir, 405, 0},
                                                   {u"0", u"Arial", 9, Noir, 495, 0}},
                                                  585},
                                           Dessin{"square",
                                                  "5²",
                                                  {{u"5", u"Arial", 9, Noir, 0, 0},
                                                   {u"2", u"Arial", 6.75, Noir, 90, -15}},
                                                  157.5},
                                           Dessin{"answer, memory keys, pi and ENT",
                                                  "Am+nrp=",
                                                  {{u"Ans", u"Arial", 7.5, Bleu, 0, 15},
                                                   {u"Min", u"Arial", 7.5, Gris, 225, 15},
                                                   {u"+", u"Arial", 9, Noir, 450, 0},
                                                   {u"M+", u"Arial", 7.5, Gris, 540, 15},
                                                   {u"RM", u"Arial", 7.5, Gris, 690, 15},
                                                   {u"π", u"Symbol", 12, Noir, 840, -75},
                                                   {u"↵", u"Symbol", 10, Noir, 960, -30}},
                                                  1060},
                                           Dessin{"sign of a function's argument",
                                                  "s-3",
                                                  {{u"sin", u"Times New Roman", 9, Bleu, 0, 0},
                                                   {u"-", u"Arial", 9, Noir, 270, 0},
                                                   {u"3", u"Arial", 9, Noir, 360, 0}},
                                                  450}));

// ---- Scrolling ------------------------------------------------------------------------------

// Twenty digits at 90 end at 1800; a space is 90, so the line fits while W − S >= 1800.
TEST(SequenceDisplay, LineEndingExactlyAtTheLimitDoesNotScroll) {
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = u"12345678901234567890";
  c.DebutAffichage = 1;
  c.Picture1[1].ScaleWidth = 1890;
  c.AfficheSéquence();
  EXPECT_EQ(c.DebutAffichage, 1);
  EXPECT_EQ(c.Picture1[1].CurrentX, 1800);
  EXPECT_EQ(c.Picture1[1].Dessin.size(), 20u);
  EXPECT_FALSE(c.Touche[34].Visible);
  EXPECT_FALSE(c.Touche[35].Visible);
}

TEST(SequenceDisplay, OneTwipMoreScrollsByOneCharacter) {
  MesureRonde m;
  // Two of the twenty digits are 0, so from the first character the line ends at 18 × 90 + 2 × 91
  // = 1802, past the limit of 1800.
  m.propres.push_back({Police{u"Arial", 9}, u"0", 91});
  Calculatrice c(m);
  c.Sequence = u"12345678901234567890";
  c.DebutAffichage = 1;
  c.Picture1[1].ScaleWidth = 1890;
  c.AfficheSéquence();
  // From the second character the line ends at 17 × 90 + 2 × 91 = 1712: 1890 − 270 is not
  // above it, so no step back either.
  EXPECT_EQ(c.DebutAffichage, 2);
  EXPECT_EQ(c.Picture1[1].Dessin.front().Text, u"2");
  EXPECT_EQ(c.Picture1[1].CurrentX, 1712);
  EXPECT_TRUE(c.Touche[34].Visible);
  EXPECT_TRUE(c.Touche[35].Visible);
}

TEST(SequenceDisplay, ScrollTagHoldsTheStartOnceAndIsCleared) {
  MesureRonde m;
  // Either key must hold the start in the same way, the one that scrolls back as well as the one
  // that scrolls on.
  for (int touche : {34, 35}) {
    SCOPED_TRACE(touche);
    Calculatrice c(m);
    c.Sequence = u"123456789012345678901234567890";
    c.DebutAffichage = 1;
    // The loop variable has the same name as the namespace. Before :: the language looks only for
    // namespaces and types, so the cast still finds touche::Index.
    c.NoteDefilement(static_cast<touche::Index>(touche));
    c.AfficheSéquence();
    // Thirty digits end at 2700, far past 1926, so without the note the start would have moved.
    EXPECT_EQ(c.DebutAffichage, 1);
    EXPECT_EQ(c.Picture1[1].Dessin.size(), 30u);
    EXPECT_EQ(c.Touche[34].Tag, u"0");
    EXPECT_EQ(c.Touche[35].Tag, u"0");
    EXPECT_FALSE(c.Touche[34].Visible);
    // The next drawing scrolls by itself again.
    c.AfficheSéquence();
    // From 10 there are 21 digits, ending at 1890, which is within 1926; from 9 there would be 22,
    // ending at 1980.
    EXPECT_EQ(c.DebutAffichage, 10);
    EXPECT_TRUE(c.Touche[35].Visible);
  }
}

TEST(SequenceDisplay, ShortLineStepsBackAtTheNextDrawing) {
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = u"123456";
  c.DebutAffichage = 5;
  c.AfficheSéquence();
  // The two digits left end at 180, well below 1746. The start goes back by one only, and the
  // panel still shows the drawing made from 5.
  EXPECT_EQ(c.DebutAffichage, 4);
  ASSERT_EQ(c.Picture1[1].Dessin.size(), 2u);
  EXPECT_EQ(c.Picture1[1].Dessin[0].Text, u"5");
}

TEST(SequenceDisplay, StartPastTheEndDrawsNothingAndStepsBack) {
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = u"12345";
  c.DebutAffichage = 8;
  // Something already on the panel, to check that a drawing without any text still clears it.
  c.Picture1[1].Print(m, u"old");
  c.AfficheSéquence();
  EXPECT_TRUE(c.Picture1[1].Dessin.empty());
  EXPECT_EQ(c.Picture1[1].CurrentX, 0);
  // Back by one from 8, not straight to the end of the text: each drawing takes a single step.
  EXPECT_EQ(c.DebutAffichage, 7);
}

TEST(SequenceDisplay, XBeforeTheStartLeavesTheFirstDigitAtNormalSize) {
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = u"2X12";
  c.DebutAffichage = 3;
  c.Picture1[1].ScaleWidth = 300;  // 1 and 2 at 90 end at 180; 300 − 270 is not above it
  c.AfficheSéquence();
  ASSERT_EQ(c.Picture1[1].Dessin.size(), 2u);
  // The drawn text is only "12": the X before the start is not part of it, so neither digit counts
  // as an exponent.
  for (const Impression& i : c.Picture1[1].Dessin) {
    EXPECT_EQ(i.Font, (Police{u"Arial", 9}));
    EXPECT_EQ(i.CurrentY, 0);
  }
  EXPECT_EQ(c.DebutAffichage, 3);
}

// Once the start has moved past "X", the digits of the exponent are no longer raised: the line
// is measured with the styles of the new start.
TEST(SequenceDisplay, StartMovedPastXRestylesTheExponent) {
  MesureRonde m;
  Calculatrice c(m);
  c.Sequence = u"1X-12";
  // From 1 the line ends at 90 + 247.5 + 24.75 + 82.5 + 75 + 75 = 594.75, from X at 504.75,
  // from "-" (now a plain minus, with plain digits after it) at 270.
  c.DebutAffichage = 1;
  c.Picture1[1].ScaleWidth = 600;  // the limit 510 keeps the line from X
  c.AfficheSéquence();
  EXPECT_EQ(c.DebutAffichage, 2);
  EXPECT_EQ(c.Picture1[1].Dessin.front().Text, u"×10");

  // The first drawing left the start at 2; the second must begin from the first character again.
  c.DebutAffichage = 1;
  c.Picture1[1].ScaleWidth = 594;  // the limit 504 does not
  c.AfficheSéquence();
  const auto& d = c.Picture1[1].Dessin;
  // Three pieces show that this drawing began at the minus, which the start can no longer tell,
  // since it has stepped back by the time it is read.
  ASSERT_EQ(d.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(d[k].Font, (Police{u"Arial", 9})) << k;
    EXPECT_EQ(d[k].CurrentY, 0) << k;
    EXPECT_EQ(d[k].CurrentX, 90.0 * static_cast<double>(k)) << k;
  }
  // 594 − 270 is above 270: the start steps back for the next drawing.
  EXPECT_EQ(c.DebutAffichage, 2);
}

}  // namespace
}  // namespace tabrelle
