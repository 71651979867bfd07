#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "runner/commands.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle {
namespace {

struct Ligne {
  const char* texte;
  bool valide;
  Commande attendue;
};

Commande Ev(Evenement e) {
  return {e, false};
}
const Commande Dump{std::nullopt, true};
const Commande Rien{};

class AnalyseLigneTest : public ::testing::TestWithParam<Ligne> {};

TEST_P(AnalyseLigneTest, ReadsCommandsAndRefusesTheRest) {
  const Ligne& l = GetParam();
  Commande c;
  std::string raison;
  EXPECT_EQ(AnalyseLigne(l.texte, c, raison), l.valide) << raison;
  if (l.valide) {
    EXPECT_TRUE(c == l.attendue);
  } else {
    EXPECT_FALSE(raison.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, AnalyseLigneTest,
    ::testing::Values(
        Ligne{"key 0", true, Ev(ClicTouche{0})}, Ligne{"  key 35  ", true, Ev(ClicTouche{35})},
        Ligne{"key\t7", true, Ev(ClicTouche{7})}, Ligne{"key 007", true, Ev(ClicTouche{7})},
        Ligne{"keyup 65535 7", true, Ev(RelacheClavier{65535, 7})},
        Ligne{"label 2", true, Ev(ClicLabel1{2})}, Ligne{"picture 1", true, Ev(ClicPicture1{1})},
        Ligne{"aide", true, Ev(ClicAide{})}, Ligne{"dump", true, Dump}, Ligne{"", true, Rien},
        Ligne{"   ", true, Rien}, Ligne{"# key 99", true, Rien}, Ligne{"  # comment", true, Rien},
        Ligne{"key 36", false, Rien}, Ligne{"key -1", false, Rien}, Ligne{"key +1", false, Rien},
        Ligne{"key", false, Rien}, Ligne{"key 1 2", false, Rien}, Ligne{"key 1x", false, Rien},
        Ligne{"key 99999999999999999999999", false, Rien}, Ligne{"keyup 65536 0", false, Rien},
        Ligne{"keyup 13 8", false, Rien}, Ligne{"keyup 13", false, Rien},
        Ligne{"label 3", false, Rien}, Ligne{"picture 2", false, Rien},
        Ligne{"aide 1", false, Rien}, Ligne{"Dump", false, Rien}, Ligne{"dump;", false, Rien},
        Ligne{"\xff\xfe", false, Rien}, Ligne{"key \xc3", false, Rien},
        Ligne{"clé 1", false, Rien}));

TEST(ExecuteScriptTest, StopsAtTheFirstBadLineWithItsNumber) {
  test::MesureFixe mesure{90};
  Calculatrice calc(mesure);
  calc.Form_Load();
  std::istringstream entree("dump\n# comment\n\nkey 26\nbogus 1\ndump\n");
  std::ostringstream sortie, erreurs;
  EXPECT_EQ(ExecuteScript(calc, entree, sortie, erreurs), 2);
  EXPECT_EQ(erreurs.str(), "line 5: unknown command: bogus 1\n");
  const std::string s = sortie.str();
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 1) << "the dump after the bad line ran";
}

TEST(ExecuteScriptTest, EndsWithStatusZeroAndOneJsonLinePerDump) {
  test::MesureFixe mesure{90};
  Calculatrice calc(mesure);
  calc.Form_Load();
  std::istringstream entree("dump\ndump");
  std::ostringstream sortie, erreurs;
  EXPECT_EQ(ExecuteScript(calc, entree, sortie, erreurs), 0);
  EXPECT_TRUE(erreurs.str().empty());
  const std::string s = sortie.str();
  ASSERT_EQ(std::count(s.begin(), s.end(), '\n'), 2);
  EXPECT_EQ(s.front(), '{');
  EXPECT_NE(s.find("\"Clipboard\":null"), std::string::npos);
  EXPECT_NE(s.find("\"Focus\":\"PictFocus\""), std::string::npos);
}

}  // namespace
}  // namespace tabrelle
