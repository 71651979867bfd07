#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calculatrice_fixe.h"
#include "numbers/affichage.h"
#include "numbers/lit_valeur.h"

namespace tabrelle {
namespace {

using test::Vu;

constexpr double Infini = std::numeric_limits<double>::infinity();

struct Scientifique {
  double valeur;
  std::string mantisse;
  std::string exposant;
  Vu signe;      // approximation sign, set by the mantissa writer in scientific mode
  Vu puissance;  // x10 and the exponent, set by the exponent writer in scientific mode
  bool horsEchelle = false;
};

void PrintTo(const Scientifique& s, std::ostream* os) {
  *os << test::Double17(s.valeur) << " -> \"" << s.mantisse << "\" x10^\"" << s.exposant
      << "\", sign " << test::Nom(s.signe) << ", x10 " << test::Nom(s.puissance);
}

class EcritScientifiqueTest : public ::testing::TestWithParam<Scientifique>,
                              protected test::AvecCalculatrice {};

TEST_P(EcritScientifiqueTest, ModeScientifique) {
  const Scientifique& s = GetParam();
  Mode(true);
  for (bool avant : {false, true}) {
    SCOPED_TRACE(avant ? "labels shown before" : "labels hidden before");
    c.Erreur = false;
    c.Label1[2].Visible = avant;
    c.LblEcran[2].Visible = avant;
    c.LblEcran[3].Visible = avant;
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritScientDoubleChaine(s.valeur))), s.mantisse);
    EXPECT_EQ(c.Label1[2].Visible, test::Apres(s.signe, avant));
    EXPECT_EQ(c.Erreur, s.horsEchelle);
    EXPECT_EQ(c.LblEcran[2].Visible, avant);
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritExpDoubleChaine(s.valeur))), s.exposant);
    EXPECT_EQ(c.LblEcran[2].Visible, test::Apres(s.puissance, avant));
    EXPECT_EQ(c.LblEcran[3].Visible, test::Apres(s.puissance, avant));
    EXPECT_EQ(c.Label1[2].Visible, test::Apres(s.signe, avant));
  }
}

TEST_P(EcritScientifiqueTest, ModeDecimalMemesTextesSansToucherAuxEtiquettes) {
  const Scientifique& s = GetParam();
  Mode(false);
  for (bool avant : {false, true}) {
    c.Erreur = false;
    c.Label1[2].Visible = avant;
    c.LblEcran[2].Visible = avant;
    c.LblEcran[3].Visible = avant;
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritScientDoubleChaine(s.valeur))), s.mantisse);
    EXPECT_EQ(test::U8(NoteEcriture(c, EcritExpDoubleChaine(s.valeur))), s.exposant);
    EXPECT_EQ(c.Erreur, s.horsEchelle);
    EXPECT_EQ(c.Label1[2].Visible, avant);
    EXPECT_EQ(c.LblEcran[2].Visible, avant);
    EXPECT_EQ(c.LblEcran[3].Visible, avant);
  }
}

const Scientifique HorsEchelle(double v) {
  return {v, "Affichage ??", "", Vu::Garde, Vu::Garde, true};
}

INSTANTIATE_TEST_SUITE_P(
    Bords, EcritScientifiqueTest,
    ::testing::ValuesIn(std::vector<Scientifique>{
        {1, "1", "0", Vu::Cache, Vu::Cache},
        {-1, "– 1", "0", Vu::Cache, Vu::Cache},
        {2, "2", "0", Vu::Cache, Vu::Cache},
        {std::numbers::pi, "3,1415927", "0", Vu::Montre, Vu::Cache},
        {0.5, "5", "– 1", Vu::Cache, Vu::Montre},
        {0.25, "2,5", "– 1", Vu::Cache, Vu::Montre},
        {0.1 + 0.2, "3", "– 1", Vu::Cache, Vu::Montre},
        {1.0 / 3, "3,3333333", "– 1", Vu::Montre, Vu::Montre},
        {2.0 / 3, "6,6666667", "– 1", Vu::Montre, Vu::Montre},
        {10, "1", "1", Vu::Cache, Vu::Montre},
        {20, "2", "1", Vu::Cache, Vu::Montre},
        {12345.678, "1,2345678", "4", Vu::Cache, Vu::Montre},
        {1234567890, "1,2345679", "9", Vu::Montre, Vu::Montre},
        {99999999.5, "1,0000000", "8", Vu::Montre, Vu::Montre},
        {9.999999995, "1,0000000", "1", Vu::Montre, Vu::Montre},
        {0.9999999995, "1,0000000", "0", Vu::Montre, Vu::Cache},
        {1.2345000049, "1,2345000", "0", Vu::Montre, Vu::Cache},
        {1e10, "1", "10", Vu::Cache, Vu::Montre},
        {1e15, "1", "15", Vu::Cache, Vu::Montre},
        {1.23456789e20, "1,2345679", "20", Vu::Montre, Vu::Montre},
        {-0.000123, "– 1,23", "– 4", Vu::Cache, Vu::Montre},
        {1.5e-5, "1,5", "– 5", Vu::Cache, Vu::Montre},
        {-2.5e-7, "– 2,5", "– 7", Vu::Cache, Vu::Montre},
        {1e-10, "1", "– 10", Vu::Cache, Vu::Montre},
        {1e99, "1", "99", Vu::Cache, Vu::Montre},
        {9.9999999e99, "9,9999999", "99", Vu::Cache, Vu::Montre},
        HorsEchelle(9.99999995e99),
        HorsEchelle(1e100),
        {1e-99, "1", "– 99", Vu::Cache, Vu::Montre},
        {5e-100, "5", "– 100", Vu::Cache, Vu::Montre},
        {5.5e-100, "5,5", "– 100", Vu::Cache, Vu::Montre},
        HorsEchelle(4.99e-100),
        // Zero has the exponent 0, and so no x10.
        {0, "0", "0", Vu::Cache, Vu::Cache},
        {-0.0, "0", "0", Vu::Cache, Vu::Cache},
        // Values whose 15-digit text is the next power of ten are written at that power.
        {0.9999999999999999, "1", "0", Vu::Cache, Vu::Cache},  // tan 45°
        {0.3 / 3, "1", "– 1", Vu::Cache, Vu::Montre},
        {9.999999999999998, "1", "1", Vu::Cache, Vu::Montre},
        {std::nextafter(1e-99, 0.0), "1", "– 99", Vu::Cache, Vu::Montre},
        // Just below the top, the digits as written round up to the exponent 100: out of range.
        HorsEchelle(std::nextafter(9.99999995e99, 0.0)),
        {9.9999999e99, "9,9999999", "99", Vu::Cache, Vu::Montre},
        {99999999, "9,9999999", "7", Vu::Cache, Vu::Montre},
        {123456789, "1,2345679", "8", Vu::Montre, Vu::Montre},
        {1.25, "1,25", "0", Vu::Cache, Vu::Cache},
        {-5e-100, "– 5", "– 100", Vu::Cache, Vu::Montre},
        HorsEchelle(-1e100),
        HorsEchelle(-4.99e-100),
        HorsEchelle(Infini),
        HorsEchelle(-Infini),
        HorsEchelle(std::numeric_limits<double>::quiet_NaN()),
    }));

TEST(ActualiseValeursAffichees, LesTroisTextesDeValeur) {
  test::AvecCalculatrice a;
  for (bool scientifique : {false, true}) {
    a.Mode(scientifique);
    a.c.Erreur = false;
    a.c.Valeur = -1234.5678912;
    NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
    EXPECT_EQ(test::U8(a.c.ChaineDecimale), "– 1 234,567 9");
    EXPECT_EQ(test::U8(a.c.ChaineMantisse), "– 1,2345679");
    EXPECT_EQ(test::U8(a.c.ChaineExposant), "3");
    EXPECT_TRUE(a.c.Label1[2].Visible);
    EXPECT_FALSE(a.c.Erreur);
  }
}

// The writings are kept for the values written last: a value written again, or one close to
// another, gets its own writing, also after more values than are kept.
TEST(ActualiseValeursAffichees, UneValeurReecriteEstEcriteCommeLaPremiereFois) {
  auto memes = [](const EcritureNombre& a, const EcritureNombre& b) {
    return a.texte == b.texte && a.scientifique == b.scientifique && a.approchee == b.approchee &&
           a.puissance == b.puissance && a.horsEchelle == b.horsEchelle;
  };
  std::vector<double> valeurs = {0.0,   -0.0,         1.23456789, 1.23456788, -1.23456789, 1e-120,
                                 1e100, std::nan(""), Infini,     99999999.4, 99999999.6};
  for (int i = 1; i <= 30; ++i)
    valeurs.push_back(i / 7.0);
  for (int tour = 0; tour < 3; ++tour)
    for (std::size_t k = 0; k < valeurs.size(); ++k) {
      // Forwards, then by steps of 7 through the list, then backwards.
      const std::size_t i = tour == 0   ? k
                            : tour == 1 ? k * 7 % valeurs.size()
                                        : valeurs.size() - 1 - k;
      const double x = valeurs[i];
      SCOPED_TRACE(testing::Message() << "round " << tour << ", " << x);
      const ValeursAffichees v = ActualiseValeursaffichées(x);
      EXPECT_TRUE(memes(v.decimale, EcritDoubleChaine(x)));
      EXPECT_TRUE(memes(v.mantisse, EcritScientDoubleChaine(x)));
      EXPECT_TRUE(memes(v.exposant, EcritExpDoubleChaine(x)));
    }
}

// Which writer sets the approximation sign depends on the mode: 0.12345678 has eight
// significant digits (exact in scientific writing) but needs nine in decimal writing.
TEST(ActualiseValeursAffichees, LeSigneVientDeLEcritureDuMode) {
  test::AvecCalculatrice a;
  a.c.Valeur = 0.12345678;
  a.Mode(false);
  a.c.Label1[2].Visible = false;
  NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
  EXPECT_TRUE(a.c.Label1[2].Visible);
  EXPECT_EQ(test::U8(a.c.ChaineDecimale), "0,123 456 8");
  a.Mode(true);
  NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
  EXPECT_FALSE(a.c.Label1[2].Visible);
  EXPECT_EQ(test::U8(a.c.ChaineMantisse), "1,2345678");
}

TEST(ActualiseValeursAffichees, HorsEchelleMetEnErreurDansLesDeuxModes) {
  test::AvecCalculatrice a;
  for (bool scientifique : {false, true}) {
    a.Mode(scientifique);
    a.c.Erreur = false;
    a.c.Valeur = 1e-120;
    NoteValeursAffichees(a.c, ActualiseValeursaffichées(a.c.Valeur));
    EXPECT_EQ(test::U8(a.c.ChaineDecimale), "0");
    EXPECT_EQ(test::U8(a.c.ChaineMantisse), "Affichage ??");
    EXPECT_EQ(test::U8(a.c.ChaineExposant), "");
    EXPECT_TRUE(a.c.Erreur);
  }
}

// The exponent by powers of ten compared one at a time, and the carry of the eight rounded
// digits, as a reference for the exponent read from the 15-digit text.
int ExposantParPuissances(double a) {
  int n;
  if (a >= 1) {
    for (n = 0; std::pow(10.0, n + 1) <= a; ++n) {
    }
    return n;
  }
  for (n = 1; std::pow(10.0, -n) > a; ++n) {
  }
  return -n;
}

// The significant digits of TextFromNumber's text, read with string operations only.
std::string ChiffresDuTexte(double a) {
  std::string s = VersUtf8(LTrim(TextFromNumber(a)));
  s = s.substr(0, s.find('E'));
  if (!s.empty() && (s[0] == '.' || s[0] == ','))
    s.erase(0, 1);
  else if (auto p = s.find('.'); p != std::string::npos)
    s.erase(p, 1);
  s.erase(0, s.find_first_not_of('0'));
  if (auto q = s.find_last_not_of('0'); q != std::string::npos) s.erase(q + 1);
  return s;
}

bool Retenue(const std::string& g) {
  return g.size() > 8 && g.compare(0, 8, "99999999") == 0 && g[8] >= '5';
}

// The two must agree, but for a value whose 15-digit text rounds up to the next power of
// ten (10^n less one ulp): there the comparison finds the power below, and the text is
// written at the power above.
struct Reference {
  double valeur;
  int ecart;  // the direct exponent less the compared one
};

void PrintTo(const Reference& r, std::ostream* os) {
  *os << test::Double17(r.valeur) << " (offset " << r.ecart << ")";
}

std::vector<Reference> ValeursDeReference() {
  std::vector<Reference> v;
  const auto dansLEchelle = [](const Reference& r) {
    return r.valeur >= 5e-100 && r.valeur < 9.99999995e99;
  };
  for (int n = -99; n <= 99; ++n) {
    const double p = std::pow(10.0, n);
    v.push_back({p, 0});
    v.push_back({std::nextafter(p, 0.0), 1});
    v.push_back({std::nextafter(p, Infini), 0});
    v.push_back({9.999999995 * p, 0});
    v.push_back({std::numbers::pi * p, 0});
  }
  for (double x : {5e-100, 5.5e-100, 9.9999999e99, 9.99999994e99, 0.5, 0.1 + 0.2, 1.0 / 3})
    v.push_back({x, 0});
  v.push_back({0.3 / 3, 1});
  v.push_back({0.9999999999999999, 1});
  v.push_back({9.999999999999998, 1});
  std::erase_if(v, [&](const Reference& r) { return !dansLEchelle(r); });
  return v;
}

class ExposantDirectTest : public ::testing::TestWithParam<Reference>,
                           protected test::AvecCalculatrice {};

TEST_P(ExposantDirectTest, AccordeAvecLesPuissancesDeDix) {
  const Reference& r = GetParam();
  int e = ExposantParPuissances(r.valeur);
  if (Retenue(ChiffresDuTexte(r.valeur))) ++e;
  e += r.ecart;
  const std::string attendu = (e < 0 ? "– " : "") + std::to_string(std::abs(e));
  EXPECT_EQ(test::U8(NoteEcriture(c, EcritExpDoubleChaine(r.valeur))), attendu);
  EXPECT_EQ(test::U8(NoteEcriture(c, EcritExpDoubleChaine(-r.valeur))), attendu);
}

INSTANTIATE_TEST_SUITE_P(Bornes, ExposantDirectTest, ::testing::ValuesIn(ValeursDeReference()));

TEST(ExposantDirectBalayage, AccordeSurToutLIntervalle) {
  test::AvecCalculatrice a;
  std::mt19937_64 alea(1231);
  std::uniform_real_distribution<double> puissance(-99.3, 99.99);
  for (int i = 0; i < 50000; ++i) {
    const double v = std::pow(10.0, puissance(alea));
    if (v < 5e-100 || v >= 9.99999995e99) continue;
    SCOPED_TRACE(test::Double17(v));
    int e = ExposantParPuissances(v);
    if (Retenue(ChiffresDuTexte(v))) ++e;
    // The 15-digit text at or past the next power: written at that power.
    if (LitValeur(LTrim(TextFromNumber(v))) >= std::pow(10.0, e + 1)) ++e;
    const std::string attendu = (e < 0 ? "– " : "") + std::to_string(std::abs(e));
    ASSERT_EQ(test::U8(NoteEcriture(a.c, EcritExpDoubleChaine(v))), attendu);
  }
}

}  // namespace
}  // namespace tabrelle
