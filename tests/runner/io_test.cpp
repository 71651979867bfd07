// The runner's output does not depend on the locale or the environment, and an input that
// cannot be read or an output that cannot be written ends it with status 2 and one error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tests/runner/json_valide.h"
#include "tests/runner/lance.h"

namespace {

using tabrelle::test::Entree;
using tabrelle::test::Environnement;
using tabrelle::test::JsonValide;
using tabrelle::test::Lance;
using tabrelle::test::Options;
using tabrelle::test::Resultat;
using tabrelle::test::Sortie;

// Doubles of every kind in the dump: π, a third, a memory, the answer, scrolling, scientific
// writing, and an error.
std::string ScriptVarie() {
  std::string s = "key 10\nkey 0\nkey 24\nkey 27\nkey 33\ndump\nlabel 0\nkey 5\nkey 22\ndump\n";
  for (int i = 0; i < 25; ++i)
    s += "key 25\nkey 31\nkey 21\nkey 28\n";
  s += "key 2\nkey 33\nkey 34\ndump\nkey 4\nkey 21\nkey 24\nkey 30\nkey 33\ndump\naide\ndump\n";
  return s;
}

void VerifieLignesJson(const std::string& sortie) {
  std::string_view reste(sortie);
  int lignes = 0;
  while (!reste.empty()) {
    const auto fin = reste.find('\n');
    ASSERT_NE(fin, std::string_view::npos) << "a dump without its newline";
    const std::string_view ligne = reste.substr(0, fin);
    EXPECT_TRUE(JsonValide::Verifie(ligne)) << "not JSON: " << ligne.substr(0, 300);
    reste.remove_prefix(fin + 1);
    ++lignes;
  }
  EXPECT_EQ(lignes, 5);
}

TEST(ScriptIo, TheOutputIsJsonAndTheSameWhateverTheLocaleAndTheEnvironment) {
  try {
    std::locale("fr_FR.UTF-8");
  } catch (const std::runtime_error&) {
    FAIL() << "the fr_FR.UTF-8 locale is missing: scripts/common.sh generates it";
  }
  const std::string script = ScriptVarie();
  const Resultat c = Lance(script, Environnement("LC_ALL=C"));
  ASSERT_EQ(c.statut, 0) << c.erreurs;
  VerifieLignesJson(c.sortie);
  EXPECT_NE(c.sortie.find("\"Pi\":3.1415926535897931,"), std::string::npos);
  for (const char* env :
       {"LC_ALL=fr_FR.UTF-8", "LC_ALL= LANG=fr_FR.UTF-8", "LC_ALL= LC_NUMERIC=fr_FR.UTF-8",
        "LC_ALL=fr_FR.UTF-8 QT_SCALE_FACTOR=2 QT_FONT_DPI=192", "LC_ALL=C.UTF-8"}) {
    SCOPED_TRACE(env);
    const Resultat r = Lance(script, Environnement(env));
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_TRUE(r.erreurs.empty()) << r.erreurs;
    VerifieLignesJson(r.sortie);
    EXPECT_TRUE(r.sortie == c.sortie) << "the output differs from the one under LC_ALL=C";
  }
}

struct Flux {
  const char* nom;
  std::string script;
  Options options;
  const char* erreur;  // the whole of standard error
  int dumps = 0;       // lines on standard output, when it is a file
};

void PrintTo(const Flux& f, std::ostream* os) {
  *os << f.nom;
}

class FluxIllisibleTest : public testing::TestWithParam<Flux> {};

TEST_P(FluxIllisibleTest, EndsWithStatusTwoAndSaysWhy) {
  const Flux& f = GetParam();
  const Resultat r = Lance(f.script, f.options);
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(r.erreurs, f.erreur);
  if (f.options.sortie.empty()) {
    EXPECT_EQ(std::count(r.sortie.begin(), r.sortie.end(), '\n'), f.dumps);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flux, FluxIllisibleTest,
    testing::Values(
        Flux{"StandardInputClosed", "", Entree("<&-"), "line 1: cannot read the input\n"},
        Flux{"StandardInputAFolder", "", Entree("< /"), "line 1: cannot read the input\n"},
        Flux{"FileAFolder", "", Entree("/"), "line 1: cannot read the input\n"},
        // Reading a process's memory at offset 0 fails with an I/O error.
        Flux{"ReadError", "", Entree("/proc/self/mem"), "line 1: cannot read the input\n"},
        Flux{"FullDevice", "key 26\ndump\ndump\n", Sortie("> /dev/full"),
             "line 2: cannot write the output\n"},
        Flux{"StandardOutputClosed", "# a comment\nkey 26\ndump\n", Sortie(">&-"),
             "line 3: cannot write the output\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Standard output closed is not an error while nothing is to be written.
TEST(ScriptIo, AClosedOutputWithoutADumpEndsWithStatusZero) {
  const Resultat r = Lance("key 26\nkey 28\n", Sortie(">&-"));
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_TRUE(r.erreurs.empty()) << r.erreurs;
}

}  // namespace
