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
  Commande::Type type;
  int a, b;
};

class AnalyseLigneTest : public ::testing::TestWithParam<Ligne> {};

TEST_P(AnalyseLigneTest, ReadsCommandsAndRefusesTheRest) {
  const Ligne& l = GetParam();
  Commande c;
  std::string raison;
  EXPECT_EQ(AnalyseLigne(l.texte, c, raison), l.valide) << raison;
  if (l.valide) {
    EXPECT_EQ(c.type, l.type);
    EXPECT_EQ(c.a, l.a);
    EXPECT_EQ(c.b, l.b);
  } else {
    EXPECT_FALSE(raison.empty());
  }
}

using T = Commande::Type;
INSTANTIATE_TEST_SUITE_P(
    Lignes, AnalyseLigneTest,
    ::testing::Values(
        Ligne{"key 0", true, T::Key, 0, 0}, Ligne{"  key 35  ", true, T::Key, 35, 0},
        Ligne{"key\t7", true, T::Key, 7, 0}, Ligne{"key 007", true, T::Key, 7, 0},
        Ligne{"keyup 65535 7", true, T::KeyUp, 65535, 7}, Ligne{"label 2", true, T::Label, 2, 0},
        Ligne{"picture 1", true, T::Picture, 1, 0}, Ligne{"aide", true, T::Aide, 0, 0},
        Ligne{"dump", true, T::Dump, 0, 0}, Ligne{"", true, T::Rien, 0, 0},
        Ligne{"   ", true, T::Rien, 0, 0}, Ligne{"# key 99", true, T::Rien, 0, 0},
        Ligne{"  # comment", true, T::Rien, 0, 0}, Ligne{"key 36", false, T::Rien, 0, 0},
        Ligne{"key -1", false, T::Rien, 0, 0}, Ligne{"key +1", false, T::Rien, 0, 0},
        Ligne{"key", false, T::Rien, 0, 0}, Ligne{"key 1 2", false, T::Rien, 0, 0},
        Ligne{"key 1x", false, T::Rien, 0, 0},
        Ligne{"key 99999999999999999999999", false, T::Rien, 0, 0},
        Ligne{"keyup 65536 0", false, T::Rien, 0, 0}, Ligne{"keyup 13 8", false, T::Rien, 0, 0},
        Ligne{"keyup 13", false, T::Rien, 0, 0}, Ligne{"label 3", false, T::Rien, 0, 0},
        Ligne{"picture 2", false, T::Rien, 0, 0}, Ligne{"aide 1", false, T::Rien, 0, 0},
        Ligne{"Dump", false, T::Rien, 0, 0}, Ligne{"dump;", false, T::Rien, 0, 0},
        Ligne{"\xff\xfe", false, T::Rien, 0, 0}, Ligne{"key \xc3", false, T::Rien, 0, 0},
        Ligne{"clé 1", false, T::Rien, 0, 0}));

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
