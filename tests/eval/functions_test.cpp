// The seven functions: pending at their token, applied at the end of their argument.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/eval/calculette.h"

namespace tabrelle::test {
namespace {

// Checks the root, the trigonometric functions and their inverses, with angles in degrees. A
// function token records its position and the factor before it in EnAttente, at the current level;
// the next operator of that level applies the function to the value, multiplies by the factor and
// clears the position, unless it fails. The tables observe the result through Joue and Verifie,
// while the tests after them read the waiting entries directly. The last test reaches a function
// and the answer through the keyboard shortcuts.
const double Pi = 4 * std::atan(1.0);
// The conversion from degrees rounds: the cosine of π/3 need not be exactly 0.5 in doubles.
constexpr double Ecart = 1e-12;

class FonctionTest : public ::testing::TestWithParam<Cas> {};

TEST_P(FonctionTest, AppliesAtTheEndOfTheArgument) {
  Calculette calc;
  Joue(calc, GetParam());
  Verifie(calc.c, GetParam());
}

constexpr auto S = Par::Sequence;
constexpr auto K = Par::Touches;
// Short for the colour expected after "=".
constexpr auto M = BleuSombre;

// The root ends its argument at the next operator, so √9+1= is 4, and a number before it is a
// factor: 2√9= is 6. A refused root keeps its argument: √(0–4)= leaves -4 as value and answer.
// With no argument it takes 0.
INSTANTIATE_TEST_SUITE_P(Racine, FonctionTest,
                         ::testing::Values(Cas{"simple", K, u"√9=", 3, 3, M},
                                           Cas{"facteur", K, u"2√9=", 6, 6, M},
                                           Cas{"avant_somme", K, u"√9+1=", 4, 4, M},
                                           Cas{"de_pi", S, u"Öp=", std::sqrt(Pi), std::sqrt(Pi), M},
                                           Cas{"negative", K, u"√(0–4)=", -4, -4, M, u"racine ??"},
                                           Cas{"zero", S, u"Ö=", 0, 0, M}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Functions nest: c(s30) is the cosine of half a degree, hence π/360. A square belongs to the
// argument: c3² is the cosine of 9 degrees, π/20. In 30m+s-r= the sum starts from the answer 30
// and adds the sine of -30, which makes 29.5. Without a closing operator, c60 still shows 60.
INSTANTIATE_TEST_SUITE_P(
    CosinusSinus, FonctionTest,
    ::testing::Values(Cas{"cos60", K, u"c60=", 0.5, 0.5, M, nullptr, 0, 0, Ecart},
                      Cas{"cos_negatif", K, u"c–60=", 0.5, 0.5, M, nullptr, 0, 0, Ecart, u"c-60="},
                      Cas{"cos_facteur", K, u"2c60=", 1, 1, M, nullptr, 0, 0, Ecart},
                      Cas{"cos_dans_somme", K, u"1+c60=", 1.5, 1.5, M, nullptr, 0, 0, Ecart},
                      Cas{"cos_parenthese", K, u"c(30+30)=", 0.5, 0.5, M, nullptr, 0, 0, Ecart},
                      Cas{"cos_de_rien", K, u"c=", 1, 1, M},
                      Cas{"cos_sin", K, u"c(s30)=", std::cos(Pi / 360), std::cos(Pi / 360), M,
                          nullptr, 0, 0, Ecart},
                      Cas{"cos_carre", S, u"c3²=", std::cos(Pi / 20), std::cos(Pi / 20), M, nullptr,
                          0, 0, Ecart},
                      Cas{"sin30", K, u"s30=", 0.5, 0.5, M, nullptr, 0, 0, Ecart},
                      Cas{"sin_negatif", K, u"s–30=", -0.5, -0.5, M, nullptr, 0, 0, Ecart},
                      // The sign before π or RM negates them, as before a number.
                      Cas{"sin_moins_pi", S, u"s-p=", -std::sin(Pi* Pi / 180),
                          -std::sin(Pi* Pi / 180), M, nullptr, 0, 0, Ecart},
                      Cas{"sin_moins_rappel", S, u"30m+s-r=", 29.5, 29.5, M, nullptr, 0, 30, Ecart},
                      Cas{"cos_ouvert", S, u"c60", 60, 0, Bleu}),
    [](const auto& info) { return std::string(info.param.nom); });

// The angle is rounded before it is refused, with halves going to the even number: 89,5 and 90,5
// both become 90, while 89,4 becomes 89 and passes. 270 and 450 are refused as 90 plus multiples
// of 180; -90 and -270 are not, and give the tangent that doubles find. At the low bound
// -2147483648,5 rounds to -2147483648, which still fits in 32 bits, but 2147483647,5 rounds to one
// more than the largest.
INSTANTIATE_TEST_SUITE_P(
    Tangente, FonctionTest,
    ::testing::Values(
        Cas{"t45", K, u"t45=", 1, 1, M, nullptr, 0, 0, Ecart},
        Cas{"t89_4", K, u"t89,4=", 95.49, 95.49, M, nullptr, 0, 0, 0.01},
        Cas{"t90", K, u"t90=", 90, 90, M, u"tangente ??"},
        Cas{"t89_5", K, u"t89,5=", 89.5, 89.5, M, u"tangente ??"},
        Cas{"t90_5", K, u"t90,5=", 90.5, 90.5, M, u"tangente ??"},
        Cas{"t270", K, u"t270=", 270, 270, M, u"tangente ??"},
        Cas{"t450", S, u"t450=", 450, 450, M, u"tangente ??"},
        Cas{"t_moins_90", K, u"t–90=", std::tan((Pi * -90) / 180), std::tan((Pi * -90) / 180), M},
        Cas{"t_moins_270", S, u"t-270=", std::tan((Pi * -270) / 180), std::tan((Pi * -270) / 180),
            M},
        // Angles that do not round into 32 bits: their bound must not stand for them.
        Cas{"hors_borne_haute", S, u"t3000000000=", 3e9, 3e9, M, u"tangente ??"},
        Cas{"hors_borne_basse", S, u"t-3000000000=", -3e9, -3e9, M, u"tangente ??"},
        Cas{"arrondi_au_dela", S, u"t2147483647,5=", 2147483647.5, 2147483647.5, M, u"tangente ??"},
        Cas{"en_exposant", S, u"t1X20=", 1e20, 1e20, M, u"tangente ??"},
        Cas{"borne_haute", S, u"t2147483647,4=", std::tan((Pi * 2147483647.4) / 180),
            std::tan((Pi * 2147483647.4) / 180), M},
        Cas{"borne_basse", S, u"t-2147483648,5=", std::tan((Pi * -2147483648.5) / 180),
            std::tan((Pi * -2147483648.5) / 180), M}),
    [](const auto& info) { return std::string(info.param.nom); });

// An argument outside -1 to 1 is refused by C and S and stays as the value: C2= leaves 2. With "+"
// instead of "=" the answer is still 0. The factor multiplies the angle after the conversion to
// degrees: 2C-1= is twice 180.
INSTANTIATE_TEST_SUITE_P(
    Inverses, FonctionTest,
    ::testing::Values(
        Cas{"acs_demi", K, u"C0,5=", 60, 60, M, nullptr, 0, 0, Ecart},
        Cas{"acs_moins_demi", K, u"C–0,5=", 120, 120, M, nullptr, 0, 0, Ecart, u"C-0,5="},
        Cas{"acs_zero", K, u"C0=", 90, 90, M}, Cas{"acs_un", K, u"C1=", 0, 0, M},
        Cas{"acs_moins_un", K, u"C–1=", 180, 180, M}, Cas{"acs_facteur", K, u"2C0=", 180, 180, M},
        Cas{"acs_facteur_moins_un", S, u"2C-1=", 360, 360, M},
        Cas{"acs_hors", K, u"C2=", 2, 2, M, u"angle ??"},
        Cas{"acs_hors_plus", K, u"C2+", 2, 0, Bleu, u"angle ??"},
        Cas{"asn_demi", K, u"S0,5=", 30, 30, M, nullptr, 0, 0, Ecart},
        Cas{"asn_un", K, u"S1=", 90, 90, M}, Cas{"asn_moins_un", K, u"S–1=", -90, -90, M},
        Cas{"asn_facteur_moins_un", S, u"3S-1=", -270, -270, M},
        Cas{"asn_moins_demi", K, u"S–0,5=", -30, -30, M, nullptr, 0, 0, Ecart},
        Cas{"asn_hors", S, u"S-1,5=", -1.5, -1.5, M, u"angle ??"},
        Cas{"atn_un", K, u"T1=", 45, 45, M, nullptr, 0, 0, Ecart},
        Cas{"atn_moins_un", K, u"T–1=", -45, -45, M, nullptr, 0, 0, Ecart},
        Cas{"atn_facteur", K, u"3T1=", 135, 135, M, nullptr, 0, 0, Ecart}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(FonctionJeton, RecordsItsFactorAndPositionAtItsLevel) {
  Calculette calc;
  // Positions count from 1, so the c is at 4 and 0 can stand for no function waiting. The token
  // puts the value back to 0 and opens an empty entry for the argument.
  calc.Evalue(u"1+2c");
  EXPECT_EQ(calc.c.EnAttente[0][fonction::Cosinus].Position, 4);
  EXPECT_EQ(calc.c.EnAttente[0][fonction::Cosinus].Facteur, 2);
  EXPECT_EQ(calc.c.Valeur, 0);
  EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "0");
  EXPECT_TRUE(calc.c.SaisieEnCours);
  EXPECT_TRUE(calc.c.SaisieNombre.empty());

  // With no number before it the factor is 1; the position at level 0 must be clear again after
  // the evaluation above.
  calc.Evalue(u"(c");
  EXPECT_EQ(calc.c.EnAttente[1][fonction::Cosinus].Position, 2);
  EXPECT_EQ(calc.c.EnAttente[0][fonction::Cosinus].Position, 0);
  EXPECT_EQ(calc.c.EnAttente[1][fonction::Cosinus].Facteur, 1);
}

TEST(FonctionJeton, ClearsItsPositionOnlyWhenItSucceeds) {
  Calculette calc;
  calc.Evalue(u"c60+");
  EXPECT_EQ(calc.c.EnAttente[0][fonction::Cosinus].Position, 0);
  // The arccosine of 2 fails, so its entry still waits at position 1.
  calc.Evalue(u"C2+");
  EXPECT_EQ(calc.c.EnAttente[0][fonction::Acos].Position, 1);
  EXPECT_FALSE(calc.c.SaisieEnCours) << "the panel shows the message";
}

// A function of an outer level waits while a parenthesis is open, and takes its value.
TEST(FonctionJeton, WaitsAcrossAnInnerLevel) {
  Calculette calc;
  // The inner "+" belongs to level 1 and must not set off the root waiting at level 0.
  calc.Evalue(u"Ö(4+5");
  EXPECT_EQ(calc.c.EnAttente[0][fonction::Racine].Position, 1);
  calc.Evalue(u"Ö(4+5)");
  EXPECT_EQ(calc.c.Valeur, 9) << "applied at the next operator of its level, not at \")\"";
  calc.Evalue(u"Ö(4+5)+");
  EXPECT_EQ(calc.c.Valeur, 3);
}

TEST(FonctionJeton, SignMakesTheArgumentNegativeForTrigonometryOnly) {
  Calculette calc;
  // The sign becomes the start of the argument's text; the root just below ignores it and leaves
  // the text empty.
  calc.Evalue(u"c-");
  EXPECT_EQ(Utf8(calc.c.SaisieNombre), "-");
  calc.Evalue(u"Ö-");
  EXPECT_TRUE(calc.c.SaisieNombre.empty());
  calc.Evalue(u"5-");
  EXPECT_EQ(Utf8(calc.c.SaisieNombre), "5") << "no function waits: the sign does nothing";
  EXPECT_EQ(calc.c.Valeur, 5);
}

// An argument whose exponent leaves the writable range keeps its message: the function that
// waits for it is not applied over it.
TEST(FonctionJeton, IsNotAppliedOverAnErrorOfItsArgument) {
  // 50X99 is 5e100, out of range. The four endings cover a product, a sum, a closing parenthesis
  // and "=", each of which would otherwise apply the function.
  for (const char16_t* s : {u"s50X99×", u"s50X99+", u"(c50X99)", u"T50X99="}) {
    SCOPED_TRACE(Utf8(s));
    Calculette calc;
    calc.Evalue(s);
    EXPECT_TRUE(calc.c.Erreur);
    EXPECT_EQ(Utf8(calc.c.ChaineMantisse), "Affichage ??");
    EXPECT_EQ(calc.c.Valeur, 5e100);
  }
}

TEST(CalculerTangente, RefusesAnAngleThatIsNotANumberOrInfinite) {
  for (double x :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(x);
    Calculette calc;
    // Value and waiting entry are filled in by hand, to call the tangent without a scan.
    calc.c.Valeur = x;
    calc.c.EnAttente[0][fonction::Tangente].Position = 1;
    calc.c.EnAttente[0][fonction::Tangente].Facteur = 1;
    calc.c.CalculerTangente();
    EXPECT_TRUE(calc.c.Erreur);
    EXPECT_EQ(Utf8(calc.c.ChaineDecimale), "tangente ??");
    // The refusal leaves the function waiting.
    EXPECT_EQ(calc.c.EnAttente[0][fonction::Tangente].Position, 1);
  }
}

}  // namespace
}  // namespace tabrelle::test

namespace tabrelle::test {
namespace {

// The answer after the sign of a function's argument, as the A shortcut can type it.
TEST(SigneDeLArgument, NegatesTheAnswer) {
  Calculette calc;
  calc.Touches(u"30=");
  calc.c.Form_KeyUp(83, 0);  // S: sine
  calc.Touches(u"–");
  calc.c.Form_KeyUp(65, 0);  // A
  // The "–" key pressed after a function is written as the sign "-".
  EXPECT_EQ(Utf8(calc.c.Sequence), "s-A");
  calc.Touches(u"=");
  // The answer 30 is negated before the sine is taken.
  EXPECT_NEAR(calc.c.Valeur, -0.5, 1e-12);
}

}  // namespace
}  // namespace tabrelle::test
