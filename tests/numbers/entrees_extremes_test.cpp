// Every double and every text the number functions can meet: nothing crashes, hangs or gives a
// text the panel cannot show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numbers/affichage.h"
#include "numbers/lit_valeur.h"
#include "tests/numbers/calculatrice_fixe.h"

namespace tabrelle::test {
namespace {

using Limites = std::numeric_limits<double>;

// Covers both zeros, both infinities, NaN with either sign bit and the two ends of the finite
// range. 1e-308 lies below Limites::min(), so it is subnormal, like the multiples of denorm_min().
const double Extremes[] = {0.0,
                           -0.0,
                           Limites::denorm_min(),
                           -Limites::denorm_min(),
                           Limites::min(),
                           Limites::max(),
                           Limites::lowest(),
                           Limites::infinity(),
                           -Limites::infinity(),
                           Limites::quiet_NaN(),
                           -Limites::quiet_NaN(),
                           1e308,
                           1e-308,
                           4.9e-324 * 3};

// A display text is a message or a number that reads back as itself within the writing's
// precision.
void VerifieTexte(const Texte& t, double x) {
  // This has to be an ASSERT: it leaves the function on an empty text, for which front() and
  // back() below would be undefined.
  ASSERT_FALSE(t.empty());
  EXPECT_NE(t.front(), u' ');
  EXPECT_NE(t.back(), u' ');
  // The message is accepted for any x here. Whether a value deserves an error is checked by the
  // caller through Erreur.
  if (t == u"Affichage ??") return;
  const double relu = LitValeur(t);
  EXPECT_TRUE(std::isfinite(relu));
  if (std::isfinite(x) && x != 0 && std::fabs(x) >= 1e-99 && std::fabs(x) < 1e99) {
    EXPECT_LE(std::fabs(relu - x), std::fabs(x) * 1e-7 + 1e-7) << U8(t);
  }
}

TEST(ExtremesTest, EveryWriterTakesEveryDouble) {
  for (bool scientifique : {false, true}) {
    for (double x : Extremes) {
      SCOPED_TRACE(Double17(x) + (scientifique ? " scientific" : " decimal"));
      // A new calculator for each value and mode, so an error raised by one value cannot carry
      // over to the next.
      AvecCalculatrice a;
      a.Mode(scientifique);
      // The decimal writer is held to x only below 99999999. Beyond that, and for NaN, whose
      // comparison is false, 0 is passed: this turns off the closeness check, but the text must
      // still be well formed and read back finite.
      VerifieTexte(NoteEcriture(a.c, EcritDoubleChaine(x)), std::fabs(x) < 99999999 ? x : 0);
      VerifieTexte(NoteEcriture(a.c, EcritScientDoubleChaine(x)), x);
      const Texte e = NoteEcriture(a.c, EcritExpDoubleChaine(x));
      // The exponent text may be empty. When there is one, it must read as a number between -100
      // and 100.
      if (!e.empty()) {
        EXPECT_LE(std::fabs(LitValeur(e)), 100.0) << U8(e);
      }
      a.c.Valeur = x;
      NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
      a.c.ActualiseEcran();
      // Out of the scientific range is an error; inside it, never.
      const bool dehors =
          !std::isfinite(x) || (x != 0 && (std::fabs(x) < 5e-100 || std::fabs(x) >= 9.99999995e99));
      // The mode plays no part in the condition, so both modes must agree. Zero is below 5e-100
      // but is exempted by x != 0, which also covers -0.0; of the values in Extremes, just the two
      // zeros must leave Erreur false.
      EXPECT_EQ(a.c.Erreur, dehors);
    }
  }
}

TEST(ExtremesTest, LitValeurTakesEveryText) {
  // nom identifies a case in the failure trace, since some texts run to 10 000 characters.
  const struct {
    const char* nom;
    Texte texte;
    double valeur;
  } Textes[] = {
      {"empty", u"", 0},
      {"only blanks", Texte(1000, u' '), 0},
      {"only signs", u"-+-–", 0},
      {"only en dashes", u"– – –", 0},
      {"10 000 nines", Texte(10000, u'9'), Limites::infinity()},
      {"10 000 nines negative", u"– " + Texte(10000, u'9'), -Limites::infinity()},
      {"10 000 zeros then 1", u"0," + Texte(10000, u'0') + u"1", 0},
      {"10 000 digits after the comma", u"1," + Texte(10000, u'3'), 1.3333333333333333},
      {"huge exponent", u"1E+99999999999999999999", Limites::infinity()},
      {"tiny exponent", u"1E-99999999999999999999", 0},
      {"arabic digits", u"١٢٣", 0},
      {"lone surrogate", Texte(1, char16_t(0xD800)) + u"5", 0},
      {"digit then euro", u"7€", 7},
  };
  for (const auto& t : Textes) {
    SCOPED_TRACE(t.nom);
    const double v = LitValeur(t.texte);
    // Infinity needs exact equality: EXPECT_DOUBLE_EQ tolerates a few units in the last place and
    // would take max() for infinity.
    if (std::isinf(t.valeur))
      EXPECT_EQ(v, t.valeur);
    else
      EXPECT_DOUBLE_EQ(v, t.valeur);
  }
}

// A typed number far beyond the range is shown as a message, with the approximation sign.
TEST(ExtremesTest, AHugeTypedNumberIsShownAsAMessage) {
  AvecCalculatrice a;
  a.c.SaisieEnCours = true;
  // 400 nines are about 1e400, past the largest double of about 1.8e308.
  a.c.SaisieNombre = Texte(400, u'9');
  a.c.ActualiseEcran();
  EXPECT_EQ(U8(a.c.LblEcran[0].Caption), "Affichage ??");
  EXPECT_TRUE(a.c.Label1[2].Visible);
}

}  // namespace
}  // namespace tabrelle::test
