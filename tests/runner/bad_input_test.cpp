// Scripts that are not scripts: whatever the bytes, tabrelle-script names the first bad line
// on standard error and exits with status 2, after the dumps of the lines before it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/conversions.h"

namespace {

namespace fs = std::filesystem;

struct Mauvais {
  const char* nom;
  std::string script;
  int ligne;             // the line the error names
  const char* raison;    // what the error says about it
  int dumps = 0;         // dumps printed before it
  bool dossier = false;  // FILE is a folder instead of a file
};

void PrintTo(const Mauvais& m, std::ostream* os) {
  *os << m.nom;
}

std::string Lit(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class EntreeInvalideTest : public ::testing::TestWithParam<Mauvais> {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() /
               ("tabrelle-bad-input-" + std::to_string(::getpid()) + "-" + GetParam().nom);
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // Runs the script given as FILE; returns the exit status, -1 when it did not exit.
  int Lance(const Mauvais& m, std::string& sortie, std::string& erreurs) {
    fs::path entree = dossier_ / "in.txt";
    if (m.dossier)
      fs::create_directories(entree);
    else
      std::ofstream(entree, std::ios::binary) << m.script;
    const std::string commande = std::string("'") + TABRELLE_SCRIPT + "' '" + entree.string() +
                                 "' > '" + (dossier_ / "out").string() + "' 2> '" +
                                 (dossier_ / "err").string() + "'";
    const int brut = std::system(commande.c_str());
    sortie = Lit(dossier_ / "out");
    erreurs = Lit(dossier_ / "err");
    return WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
  }

  fs::path dossier_;
};

TEST_P(EntreeInvalideTest, NamesTheLineAndExitsWithStatusTwo) {
  const Mauvais& m = GetParam();
  std::string sortie, erreurs;
  ASSERT_EQ(Lance(m, sortie, erreurs), 2) << erreurs.substr(0, 200);
  const std::string debut = "line " + std::to_string(m.ligne) + ": ";
  EXPECT_EQ(erreurs.rfind(debut, 0), 0u) << erreurs.substr(0, 200);
  EXPECT_NE(erreurs.find(m.raison), std::string::npos) << erreurs.substr(0, 200);
  EXPECT_EQ(std::count(erreurs.begin(), erreurs.end(), '\n'), 1) << "one error line only";
  // The line is quoted in at most 80 characters, every odd byte as four: a short line of
  // printable UTF-8, however long or strange the script's line.
  EXPECT_LE(erreurs.size(), 420u) << erreurs.substr(0, 200);
  EXPECT_TRUE(std::all_of(erreurs.begin(), erreurs.end() - 1, [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
  })) << erreurs.substr(0, 200);
  tabrelle::Texte texte;
  EXPECT_TRUE(tabrelle::DepuisUtf8(erreurs, texte)) << erreurs.substr(0, 200);
  EXPECT_EQ(std::count(sortie.begin(), sortie.end(), '\n'), m.dumps);
}

const std::string DixMio(10 << 20, '7');

INSTANTIATE_TEST_SUITE_P(
    Scripts, EntreeInvalideTest,
    ::testing::Values(
        // Malformed.
        Mauvais{"unknown_command", "dump\nbogus\ndump\n", 2, "unknown command", 1},
        Mauvais{"missing_argument", "key\n", 1, "takes 1 argument"},
        Mauvais{"extra_argument", "dump\ndump\nkey 1 2\n", 3, "takes 1 argument", 2},
        Mauvais{"key_out_of_range", "key 36\n", 1, "out of range"},
        Mauvais{"code_out_of_range", "keyup 65536 0\n", 1, "out of range"},
        Mauvais{"modifiers_out_of_range", "keyup 13 8\n", 1, "out of range"},
        Mauvais{"label_out_of_range", "label 3\n", 1, "out of range"},
        Mauvais{"negative", "key -0\n", 1, "not a number"},
        Mauvais{"hexadecimal", "key 0x1\n", 1, "not a number"},
        Mauvais{"fraction", "key 1.5\n", 1, "not a number"},
        Mauvais{"nul_byte", std::string("key\0 1\n", 7), 1, "unknown command"},
        Mauvais{"byte_order_mark", "\xEF\xBB\xBFkey 1\n", 1, "unknown command"},
        Mauvais{"crlf_lines", "key 1\r\ndump\r\nkey 99\r\n", 3, "out of range", 1},
        // Truncated.
        Mauvais{"command_cut_at_the_end", "dump\nkeyup 13", 2, "takes 2 arguments", 1},
        Mauvais{"character_cut_at_the_end", "dump\nkey 1\xC3", 2, "not valid UTF-8", 1},
        Mauvais{"character_cut_in_a_comment", "# \xE2\x80\nkey 1\n", 1, "not valid UTF-8"},
        // Oversized.
        Mauvais{"ten_mib_number", "dump\nkey " + DixMio + "\n", 2, "out of range", 1},
        Mauvais{"ten_mib_word", "dump\n" + DixMio + "x\n", 2, "unknown command", 1},
        Mauvais{"ten_mib_of_bad_bytes", std::string(10 << 20, '\xFF'), 1, "not valid UTF-8"},
        Mauvais{"one_mib_of_nul_and_bad_bytes",
                "dump\n" +
                    [] {
                      std::string l;
                      for (int i = 0; i < (1 << 18); ++i)
                        l += std::string("\0\xC3(\x1B", 4);
                      return l;
                    }() +
                    "\n",
                2, "not valid UTF-8: \\x00\\xC3(\\x1B\\x00", 1},
        // Not UTF-8.
        Mauvais{"latin1", "cl\xE9 1\n", 1, "not valid UTF-8"},
        Mauvais{"overlong_slash", "key 1\xC0\xAF\n", 1, "not valid UTF-8"},
        Mauvais{"surrogate", "# \xED\xA0\x80\n", 1, "not valid UTF-8"},
        Mauvais{"past_u10ffff", "dump\n\xF4\x90\x80\x80\n", 2, "not valid UTF-8", 1},
        // Not a file.
        Mauvais{"folder", "", 1, "cannot read the input", 0, true}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
