// What the session says for a screen reader, with one listening and with none: without a
// listener nothing is worked out to be said, and one that starts listening hears only what
// changes from then on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clavier_azerty.h"
#include "platform/conversions.h"
#include "session/session.h"
#include "tests/support/alphabet_touches.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle {
namespace {

constexpr EcranSysteme Ecran{15360, 11520};

// Clicks the keys of `touches` and gathers all that is to be said, one text a line.
std::string Tape(Session& s, std::u16string_view touches) {
  std::string dit;
  for (char16_t t : touches) {
    const Rendu r = s.Traite(Evenement{ClicTouche{test::IndexTouche(t)}});
    EXPECT_TRUE(r.calcul);
    for (const Texte& a : r.annonces)
      dit += VersUtf8(a) + "\n";
  }
  return dit;
}

struct Cas {
  const char* nom;
  std::u16string touches;
  std::string ecoute;  // what a listening screen reader hears
};

class Ecoute : public ::testing::TestWithParam<Cas> {
 protected:
  test::MesureFixe mesure;
};

TEST_P(Ecoute, SaidOnlyWhileAScreenReaderListens) {
  const Cas& c = GetParam();
  Session avec(mesure, Ecran), sans(mesure, Ecran);
  sans.Ecoute(false);
  EXPECT_EQ(Tape(avec, c.touches), c.ecoute);
  EXPECT_EQ(Tape(sans, c.touches), "");
  // The calculation itself is the same either way.
  EXPECT_EQ(avec.Calcul().Sequence, sans.Calcul().Sequence);
  EXPECT_EQ(avec.Indice(), sans.Indice());
}

INSTANTIATE_TEST_SUITE_P(Cas, Ecoute,
                         ::testing::Values(Cas{"Result", u"2+3=", "2\nplus\n3\n5\n"},
                                           Cas{"RefusedKeyAndItsHint", u"2×–",
                                               "2\nfois\nUne parenthèse d'abord : nombre "
                                               "négatif refusé\n"}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(EcouteTardive, HearsOnlyWhatChangesOnceItListens) {
  test::MesureFixe mesure;
  Session s(mesure, Ecran);
  s.Ecoute(false);
  EXPECT_EQ(Tape(s, u"12"), "");
  s.Ecoute(true);
  // "+" leaves the 12 shown: only the key's word, the 12 is no news since the last words.
  EXPECT_EQ(Tape(s, u"+"), "plus\n");
  EXPECT_EQ(Tape(s, u"4="), "4\n16\n");
}

// A session made while no reader listens, as the window makes it, says from the moment one
// listens what a session that listened all along says.
TEST(EcouteTardive, ASessionStartedWithoutAListenerSpeaksOnceOneListens) {
  test::MesureFixe mesure;
  Session tard(mesure, Ecran, false), toujours(mesure, Ecran);
  EXPECT_EQ(Tape(tard, u"2"), "");
  EXPECT_EQ(Tape(toujours, u"2"), "2\n");
  tard.Ecoute(true);
  EXPECT_EQ(Tape(tard, u"+3="), "plus\n3\n5\n");
  EXPECT_EQ(Tape(toujours, u"+3="), "plus\n3\n5\n");
  const Evenement f2 = RelacheClavier{CodeToucheNommee(ToucheNommee::F2), 0};
  const Rendu a = tard.Traite(f2), b = toujours.Traite(f2);
  ASSERT_EQ(a.annonces.size(), 1u);
  EXPECT_EQ(a.annonces, b.annonces);
}

TEST(EcouteTardive, TheWholeCalculationOnF2OnlyForAListener) {
  test::MesureFixe mesure;
  Session s(mesure, Ecran);
  Tape(s, u"2+3");
  const Evenement f2 = RelacheClavier{CodeToucheNommee(ToucheNommee::F2), 0};
  s.Ecoute(false);
  EXPECT_TRUE(s.Traite(f2).annonces.empty());
  s.Ecoute(true);
  const Rendu r = s.Traite(f2);
  ASSERT_EQ(r.annonces.size(), 1u);
  EXPECT_EQ(VersUtf8(r.annonces[0]), "2 plus 3, affiché 3");
}

}  // namespace
}  // namespace tabrelle
