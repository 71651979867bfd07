/*
 * Checks that the panel's texts and their reading stay the same when the global C++ locale uses a
 * decimal comma, while the functions meant to follow the system do change. The fixture writes its
 * reference texts under the classic locale, then switches to the French one, and the tests compare
 * against those references. A last test needs no locale: it feeds LitChiffres the same number with
 * either separator.
 */
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculatrice_fixe.h"
#include "numbers/affichage.h"
#include "numbers/chiffres.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {
namespace {

// textesC is filled in this order and compared by index.
const std::vector<double> Valeurs = {1234.5,      -0.000123, 0.0000123456789, 1.0 / 3, 12345678.9,
                                     9.999999995, 2.5e-7,    1.5e-5,          0.5,     99999999.4};

// A French system writes "," as its decimal separator; the texts must not change.
class LocaleFrancaise : public ::testing::Test, protected test::AvecCalculatrice {
 protected:
  // The reference texts must be written before the switch; otherwise both sides of the later
  // comparison would come from the French locale.
  void SetUp() override {
    for (double v : Valeurs)
      textesC.push_back(NoteEcriture(c, EcritDoubleChaine(v)));
    try {
      std::locale::global(std::locale("fr_FR.UTF-8"));
    } catch (const std::runtime_error&) {
      // Skipping here keeps the test body from running, but TearDown still restores the locale.
      GTEST_SKIP() << "the fr_FR.UTF-8 locale is not installed";
    }
  }
  void TearDown() override { std::locale::global(avant); }

  // global() returns the locale it replaces, so this one initialiser both installs the classic
  // locale, before SetUp runs, and saves the previous one for TearDown.
  std::locale avant = std::locale::global(std::locale::classic());
  std::vector<Texte> textesC;
};

TEST_F(LocaleFrancaise, SeparateurVirgule) {
  EXPECT_EQ(SeparateurDecimalSysteme(), u',');
  EXPECT_EQ(LocaleTextFromNumber(1234.5), u"1234,5");
  EXPECT_EQ(LocaleTextFromNumber(1.5e-5), u"1,5E-05");
  EXPECT_EQ(TextFromNumber(1234.5), u" 1234.5");
}

TEST_F(LocaleFrancaise, LectureIndependante) {
  EXPECT_EQ(NumberFromText(u"1234.5"), 1234.5);
  // The comma ends the number for NumberFromText even in this locale, whereas LitValeur accepts
  // it.
  EXPECT_EQ(NumberFromText(u"1234,5"), 1234);
  EXPECT_EQ(LitValeur(u"1 234,5"), 1234.5);
}

TEST_F(LocaleFrancaise, EcritureDecimaleIndependante) {
  for (std::size_t i = 0; i < Valeurs.size(); ++i) {
    SCOPED_TRACE(test::Double17(Valeurs[i]));
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritDoubleChaine(Valeurs[i]))), test::U8(textesC[i]));
  }
  // Literal texts as well, so that a reference and a result that are wrong in the same way still
  // fail.
  EXPECT_EQ(test::U8(NoteEcriture(c, EcritDoubleChaine(1234.5))), "1 234,5");
  EXPECT_EQ(test::U8(NoteEcriture(c, EcritDoubleChaine(0.0000123456789))), "0,000 012 3");
}

// Without touching the locale: the digits read from a runtime text do not depend on which of
// the two separators it has.
struct DeuxSeparateurs {
  std::u16string point, virgule;
  std::string chiffres;
  // Power of ten of the first significant digit: 1234.5 is 1.2345 times 10^3, so 3, and 0.000123
  // gives -4. The digits lose their sign and the zeros at both ends, so 100 is "1" with 2, and
  // zero is an empty string with 0.
  int exposant;
};

TEST(LitChiffres, VirguleOuPoint) {
  const std::vector<DeuxSeparateurs> lignes = {
      {u"1234.5", u"1234,5", "12345", 3},
      {u"0.000123", u"0,000123", "123", -4},
      {u"1.5E-05", u"1,5E-05", "15", -5},
      {u".5", u",5", "5", -1},
      {u"-12.5", u"-12,5", "125", 1},
      {u"1E+20", u"1E+20", "1", 20},
      {u"100", u"100", "1", 2},
      {u"0", u"0", "", 0},
      {u" 1.23456789012346E+20", u" 1,23456789012346E+20", "123456789012346", 20},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(test::U8(l.point));
    for (const auto& t : {l.point, l.virgule}) {
      const Chiffres c = LitChiffres(t);
      EXPECT_EQ(c.significatifs, l.chiffres);
      EXPECT_EQ(c.exposant, l.exposant);
    }
  }
}

}  // namespace
}  // namespace tabrelle
