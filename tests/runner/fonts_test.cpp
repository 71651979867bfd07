// The runner without the fonts the layout names: it says once which families are missing and
// which packages provide them, and runs the script all the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/runner/lance.h"

namespace tabrelle::test {
namespace {

struct CasPolices {
  const char* nom;
  std::vector<std::string> dossiers;  // the only font folders fontconfig is given
  // `nommes` must all appear in the message and `tus` must not. The search respects case, so
  // "Liberation" covers both of its families but not the package fonts-liberation, which is listed
  // apart.
  std::vector<std::string> nommes, tus;
};

TEST(Polices, MissingFamiliesAreNamedOnceWithTheirPackages) {
  // The cases rely on the fonts being installed in these three folders; otherwise even "all" would
  // report missing families.
  const std::string liberation = "/usr/share/fonts/truetype/liberation";
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu";
  const std::string comic = "/usr/share/fonts/opentype/comic-neue";
  const std::vector<std::string> toutes = {
      "Liberation Sans",  "Liberation Serif", "Comic Neue",       "DejaVu Sans",
      "fonts-liberation", "fonts-comic-neue", "fonts-dejavu-core"};
  const CasPolices cas[] = {
      {"none", {}, toutes, {}},
      {"Liberation only",
       {liberation},
       {"Comic Neue", "DejaVu Sans", "fonts-comic-neue", "fonts-dejavu-core"},
       {"Liberation", "fonts-liberation"}},
      {"all but DejaVu",
       {liberation, comic},
       {"DejaVu Sans", "fonts-dejavu-core"},
       {"Liberation", "Comic", "fonts-liberation", "fonts-comic-neue"}},
      // With every font the runner says nothing.
      {"all", {liberation, comic, dejavu}, {}, {}},
  };
  // The process id keeps runs at the same time out of each other's folder.
  const auto dossier = std::filesystem::temp_directory_path() /
                       ("tabrelle-fonts-test-" + std::to_string(::getpid()));
  // An empty font folder that every configuration lists, so that "none" still names one. The call
  // also creates the parent.
  std::filesystem::create_directories(dossier / "vide");
  const auto config = dossier / "fonts.conf";
  for (const CasPolices& c : cas) {
    SCOPED_TRACE(c.nom);
    {
      // The inner block closes the stream, so the configuration is fully written before the runner
      // starts.
      std::ofstream f(config);
      f << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>"
        << "<dir>" << (dossier / "vide").string() << "</dir>";
      for (const std::string& d : c.dossiers)
        f << "<dir>" << d << "</dir>";
      // The cache goes to the test's folder too, away from the user's own.
      f << "<cachedir>" << (dossier / "cache").string() << "</cachedir></fontconfig>\n";
    }
    ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
    // FONTCONFIG_FILE is set just before this call and removed just after, so it does not reach
    // later tests.
    const Resultat r = Lance("key 26\ndump\nkey 28\ndump\n");
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(r.statut, 0);
    // The script ran to its end.
    EXPECT_NE(r.sortie.find("\"Sequence\":\"2+\""), std::string::npos) << r.sortie;
    if (c.nommes.empty()) {
      EXPECT_EQ(r.erreurs, "");
      continue;
    }
    // One line, said once.
    ASSERT_FALSE(r.erreurs.empty());
    // The first newline must be the last character. On an empty text both sides would wrap to the
    // same value and pass, hence the fatal check before.
    EXPECT_EQ(r.erreurs.find('\n'), r.erreurs.size() - 1) << r.erreurs;
    EXPECT_EQ(r.erreurs.rfind("tabrelle-script: fonts not installed: ", 0), 0u) << r.erreurs;
    for (const std::string& n : c.nommes)
      EXPECT_NE(r.erreurs.find(n), std::string::npos) << n << " in " << r.erreurs;
    for (const std::string& n : c.tus)
      EXPECT_EQ(r.erreurs.find(n), std::string::npos) << n << " in " << r.erreurs;
  }
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace tabrelle::test
