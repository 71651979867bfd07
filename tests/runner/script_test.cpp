// Drives the built tabrelle-script through its standard input and its file argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/runner/lance.h"

namespace {

using tabrelle::test::Lance;
using tabrelle::test::Resultat;

// Each test runs the program on a short script, then looks for fragments of its JSON dump or for
// the start of its error line. Lance returns the exit status and both outputs once the process has
// ended. Where a dump is searched, the status is asserted first, so a failed run shows its error
// text instead of a string of missing fragments.
TEST(ScriptTest, TheExampleOfTheContract) {
  // The keys type 2+3×4=, and the product goes first: 14, where working from left to right would
  // give 20.
  const Resultat r = Lance("key 26\nkey 28\nkey 27\nkey 23\nkey 20\nkey 33\ndump\n");
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("\"Sequence\":\"2+3×4=\""), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("\"Valeur\":14,"), std::string::npos);
  EXPECT_NE(r.sortie.find("\"ChaineDecimale\":\"14\""), std::string::npos);
  EXPECT_NE(r.sortie.find("\"Reponse\":14,"), std::string::npos);
  EXPECT_NE(r.sortie.find("\"LblEcran\":[{\"Caption\":\"14\",\"Visible\":true,\"Alignment\":1,"
                          "\"ForeColor\":4194304}"),
            std::string::npos);
  EXPECT_EQ(r.sortie.back(), '\n');
}

TEST(ScriptTest, StartsAsTheWindowDoesOnA1024By768Screen) {
  // The true passes the script as a file argument; the other tests here use standard input.
  const Resultat r = Lance("dump\n", true);
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_NE(
      r.sortie.find("\"Form1\":{\"Left\":12804,\"Top\":297.6,\"Width\":2160,\"Height\":4080}"),
      std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("\"Clipboard\":null"), std::string::npos);
  EXPECT_NE(r.sortie.find("\"Drawing\":[]"), std::string::npos);
}

TEST(ScriptTest, DrawsWithTheFamiliesTheCalculatorAskedFor) {
  const Resultat r = Lance("key 5\nkey 17\nkey 33\ndump\n");
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_NE(r.sortie.find("{\"Text\":\"√\",\"FontName\":\"Symbol\",\"FontSize\":12,"),
            std::string::npos)
      << r.sortie;
  EXPECT_NE(r.sortie.find("\"Text\":\"9\",\"FontName\":\"Arial\",\"FontSize\":9,"),
            std::string::npos);
}

TEST(ScriptTest, ABadLineStopsTheScriptWithStatusTwo) {
  const Resultat r = Lance("dump\nkey 26\nkey 36\ndump\n");
  EXPECT_EQ(r.statut, 2);
  // One newline means one dump: the first was written before the error, and the one after the bad
  // line never ran.
  EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), 1);
  // rfind from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(r.erreurs.rfind("line 3: ", 0), 0u) << r.erreurs;
  EXPECT_NE(r.erreurs.find("key 36"), std::string::npos);
}

TEST(ScriptTest, MalformedInputGetsTheLineNumberedError) {
  // Over a million digits, far more than an integer type holds.
  const std::string trop_long(1 << 20, '7');
  // The explicit length 6 keeps the leading NUL; without it the string would end there and be
  // empty.
  for (const std::string& ligne : {std::string("key \xff"), std::string("keyup 13"),
                                   std::string("key 1") + trop_long, std::string("\0key 1", 6)}) {
    SCOPED_TRACE(ligne.substr(0, 20));
    const Resultat r = Lance("key 26\n" + ligne + "\n");
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs.rfind("line 2: ", 0), 0u) << r.erreurs.substr(0, 80);
  }
  const Resultat tronque = Lance("key 26\nkey 2");  // no final newline: still a command
  EXPECT_EQ(tronque.statut, 0) << tronque.erreurs;
}

}  // namespace
