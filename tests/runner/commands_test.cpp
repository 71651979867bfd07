/*
 * Exercises the script language from a single line up to a whole run. AnalyseLigne turns one line
 * into a Commande, which pairs an optional event with an optional output, and ExecuteScript
 * carries out a stream of such lines on a SeanceScript until the input ends or something fails.
 * Its dumps and its errors go to separate destinations, so the tests can check each text in full
 * along with the status, 0 or 2. The session is built on a MesureFixe, which has to be created
 * before it. The last test takes LecteurLignes alone, below the commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/conversions.h"
#include "runner/commands.h"
#include "runner/dump.h"
#include "runner/flux.h"
#include "tests/runner/flux_essai.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle {
namespace {

struct Ligne {
  const char* texte;
  bool valide;
  // Compared only when `valide` is true. Refused rows carry Rien as a filler, while blank lines
  // and comments are valid and really are expected to give Rien.
  Commande attendue;
};

// Wraps an event that prints nothing by itself. The constants below are the reverse: an output to
// print and no event to apply.
Commande Ev(Evenement e) {
  return {e, Commande::Sortie::Rien};
}
const Commande Dump{std::nullopt, Commande::Sortie::Dump};
const Commande Session_{std::nullopt, Commande::Sortie::Session};
const Commande Exacte_{std::nullopt, Commande::Sortie::Exacte};
// A default Commande, with neither event nor output: the parser must give exactly this for an
// empty line or a comment.
const Commande Rien{};
Commande Colle(const char16_t* texte) {
  return {CollageTexte{texte}, Commande::Sortie::Rien};
}
// A script's key is named by its code.
Commande Appui(int code, int shift) {
  // The decimal code doubles as the key's name, so `press 67 2` is expected as the name "67" with
  // code 67 and shift 2. Lacher follows the same rule for `release`.
  return {AppuiTouche{std::to_string(code), CodeTouche{code, shift}}, Commande::Sortie::Rien};
}
Commande Lacher(int code, int shift) {
  return {LacherTouche{std::to_string(code), CodeTouche{code, shift}}, Commande::Sortie::Rien};
}

class AnalyseLigneTest : public ::testing::TestWithParam<Ligne> {};

TEST_P(AnalyseLigneTest, ReadsCommandsAndRefusesTheRest) {
  const Ligne& l = GetParam();
  Commande c;
  std::string raison;
  EXPECT_EQ(AnalyseLigne(l.texte, c, raison), l.valide) << raison;
  if (l.valide) {
    EXPECT_TRUE(c == l.attendue);
  } else {
    // A refusal must come with a reason, since that text is what the error line shows to the
    // writer of the script.
    EXPECT_FALSE(raison.empty());
  }
}

// Limits are tested on both sides: key 35 and 36, code 65535 and 65536, modifiers 7 and 8, label 2
// and 3, picture 1 and 2. Space, tab and carriage return count as blanks, but vertical tab and
// form feed do not. No name generator is given, so cases are numbered by position and a row added
// in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Lignes, AnalyseLigneTest,
    ::testing::Values(
        Ligne{"key 0", true, Ev(ClicTouche{0})}, Ligne{"  key 35  ", true, Ev(ClicTouche{35})},
        Ligne{"key\t7", true, Ev(ClicTouche{7})}, Ligne{"\rkey 7\t\r", true, Ev(ClicTouche{7})},
        Ligne{"key\v7", false, Rien}, Ligne{"key 7\f", false, Rien}, Ligne{"\fdump", false, Rien},
        Ligne{"\v", false, Rien}, Ligne{"key 007", true, Ev(ClicTouche{7})},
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
        Ligne{"\xff\xfe", false, Rien}, Ligne{"key \xc3", false, Rien}, Ligne{"clé 1", false, Rien},
        // TEXT is the rest of the line after one blank; its own blanks the paste skips.
        Ligne{"paste 2+3*(4-1)=", true, Colle(u"2+3*(4-1)=")},
        Ligne{"  paste 1 / 3 = ", true, Colle(u"1 / 3 =")}, Ligne{"paste", true, Colle(u"")},
        Ligne{"paste x#y", true, Colle(u"x#y")}, Ligne{"pastel 1", false, Rien},
        Ligne{"press 67 2", true, Appui(67, 2)}, Ligne{"release 13 0", true, Lacher(13, 0)},
        Ligne{"press 13", false, Rien}, Ligne{"release 13 8", false, Rien},
        Ligne{"session", true, Session_}, Ligne{"session 1", false, Rien},
        Ligne{"exact", true, Exacte_}, Ligne{"exact 0", false, Rien}));

// `exact` prints the exact value as one line with its eight keys.
struct ScriptExact {
  const char* nom;
  const char* script;
  // The expected output without its last newline, which the test adds. A script with two `exact`
  // commands holds both lines here, joined by a newline. For 3/4+5/6 the sum is 9/12 + 10/12 =
  // 19/12, written 1,58(3) with the repeating digits in parentheses.
  const char* ligne;
};

class ExacteScriptTest : public ::testing::TestWithParam<ScriptExact> {};

// The division fields follow Euclid: 17 = 3×5 + 2 gives quotient 3, remainder 2 and PGCD 1, and 84
// = 0×126 + 84 gives 0, 84 and 42. In the `pgcd` script these are already there before "=", while
// the value is still the operand 126; after it the value is 2/3. Without an exact value, as for pi
// or 5/0, the other seven fields are empty strings.
TEST_P(ExacteScriptTest, PrintsTheExactValue) {
  test::MesureFixe mesure{90};
  SeanceScript seance(mesure);
  std::istringstream entree(GetParam().script);
  std::ostringstream sortie, erreurs;
  ASSERT_EQ(ExecuteScript(seance, entree, sortie, erreurs), 0) << erreurs.str();
  // The whole output is compared, so this also proves that the `paste` and `key` lines print
  // nothing.
  EXPECT_EQ(sortie.str(), std::string(GetParam().ligne) + "\n");
}

// Key 4 is AC, 0 Min, 2 RM.
INSTANTIATE_TEST_SUITE_P(
    Exemples, ExacteScriptTest,
    ::testing::Values(
        ScriptExact{
            "fractions", "paste 3/4+5/6=\nexact",
            R"j({"Exacte":true,"Numerateur":"19","Denominateur":"12","Decimale":"1,58(3)",)j"
            R"j("Facteurs":"","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"decimaux", "paste 0,1+0,2=\nexact",
                    R"j({"Exacte":true,"Numerateur":"3","Denominateur":"10","Decimale":"0,3",)j"
                    R"j("Facteurs":"","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"produit", "paste 123456789*987654321=\nexact",
                    R"j({"Exacte":true,"Numerateur":"121932631112635269","Denominateur":"1",)j"
                    R"j("Decimale":"121932631112635269","Facteurs":"3^4*17^2*3607*3803*379721",)j"
                    R"j("Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"decomposition", "paste 360\nexact",
                    R"j({"Exacte":true,"Numerateur":"360","Denominateur":"1","Decimale":"360",)j"
                    R"j("Facteurs":"2^3*3^2*5","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"premier", "paste 97=\nexact",
                    R"j({"Exacte":true,"Numerateur":"97","Denominateur":"1","Decimale":"97",)j"
                    R"j("Facteurs":"97","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"negatif", "paste -27=\nexact",
                    R"j({"Exacte":true,"Numerateur":"-27","Denominateur":"1","Decimale":"-27",)j"
                    R"j("Facteurs":"-3^3","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"euclide", "paste 17/5=\nexact",
                    R"j({"Exacte":true,"Numerateur":"17","Denominateur":"5","Decimale":"3,4",)j"
                    R"j("Facteurs":"","Quotient":"3","Reste":"2","PGCD":"1"})j"},
        ScriptExact{"pgcd", "paste 84/126\nexact\npaste =\nexact",
                    R"j({"Exacte":true,"Numerateur":"126","Denominateur":"1","Decimale":"126",)j"
                    R"j("Facteurs":"2*3^2*7","Quotient":"0","Reste":"84","PGCD":"42"})j"
                    "\n"
                    R"j({"Exacte":true,"Numerateur":"2","Denominateur":"3","Decimale":"0,(6)",)j"
                    R"j("Facteurs":"","Quotient":"0","Reste":"84","PGCD":"42"})j"},
        ScriptExact{"memoire", "paste 1/3=\nkey 0\nkey 4\nkey 2\npaste *3=\nexact",
                    R"j({"Exacte":true,"Numerateur":"1","Denominateur":"1","Decimale":"1",)j"
                    R"j("Facteurs":"","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"pi", "paste 2*p\nexact",
                    R"j({"Exacte":false,"Numerateur":"","Denominateur":"","Decimale":"",)j"
                    R"j("Facteurs":"","Quotient":"","Reste":"","PGCD":""})j"},
        ScriptExact{"erreur", "paste 5/0=\nexact",
                    R"j({"Exacte":false,"Numerateur":"","Denominateur":"","Decimale":"",)j"
                    R"j("Facteurs":"","Quotient":"","Reste":"","PGCD":""})j"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ExecuteScriptTest, StopsAtTheFirstBadLineWithItsNumber) {
  test::MesureFixe mesure{90};
  SeanceScript seance(mesure);
  std::istringstream entree("dump\n# comment\n\nkey 26\nbogus 1\ndump\n");
  std::ostringstream sortie, erreurs;
  EXPECT_EQ(ExecuteScript(seance, entree, sortie, erreurs), 2);
  EXPECT_EQ(erreurs.str(), "line 5: unknown command: bogus 1\n");
  const std::string s = sortie.str();
  EXPECT_EQ(std::count(s.begin(), s.end(), '\n'), 1) << "the dump after the bad line ran";
}

TEST(ExecuteScriptTest, EndsWithStatusZeroAndOneJsonLinePerDump) {
  test::MesureFixe mesure{90};
  SeanceScript seance(mesure);
  // The second dump has no newline after it, and must run like the first.
  std::istringstream entree("dump\ndump");
  std::ostringstream sortie, erreurs;
  EXPECT_EQ(ExecuteScript(seance, entree, sortie, erreurs), 0);
  EXPECT_TRUE(erreurs.str().empty());
  const std::string s = sortie.str();
  // Fatal on a mismatch, because front() below needs a string that is not empty.
  ASSERT_EQ(std::count(s.begin(), s.end(), '\n'), 2);
  EXPECT_EQ(s.front(), '{');
  EXPECT_NE(s.find("\"Clipboard\":null"), std::string::npos);
  EXPECT_NE(s.find("\"Focus\":\"PictFocus\""), std::string::npos);
}

// The dump writes doubles as %.17g does in the C locale, without going through the locale.
TEST(EtatJsonTest, WritesDoublesAsPercentPoint17GInTheCLocale) {
  // The hand-picked values surround the points where %.17g changes notation: 1e16 is written in
  // full but 1e17 as 1e+17, and 1e-4 gives 0.0001 but 1.5e-5 gives 1.5e-05. Negative zero, the
  // smallest denormal and the largest finite double are there too, and 99999999999999999.0 rounds
  // to 1e17 as a double.
  std::vector<double> valeurs = {0.0,
                                 -0.0,
                                 1,
                                 14,
                                 0.1,
                                 1.0 / 3,
                                 -2.5,
                                 1e16,
                                 1e17,
                                 -1e17,
                                 1.5e17,
                                 1e-4,
                                 1.5e-5,
                                 9.5e-5,
                                 1e300,
                                 5e-324,
                                 2.2250738585072014e-308,
                                 1.7976931348623157e308,
                                 123456789012345678.0,
                                 0.00012345678901234567,
                                 99999999999999999.0};
  // The seed is fixed, so each run tries the same values and a failure can be reproduced.
  std::mt19937_64 alea(1);
  for (int i = 0; i < 3000; ++i) {
    // Random bits spread the values over the whole range of exponents. Those that form an infinity
    // or a NaN are dropped.
    const double x = std::bit_cast<double>(alea());
    if (std::isfinite(x)) valeurs.push_back(x);
    // Adds values of everyday size: multiples of 1/1024 from -900 to about 1053, which a double
    // holds exactly.
    valeurs.push_back(static_cast<double>(alea() % 2000000) / 1024 - 900);
  }
  test::MesureFixe mesure{90};
  Calculatrice calc(mesure);
  calc.Form_Load();
  for (double x : valeurs) {
    // The longest result, such as -1.7976931348623157e+308, takes 24 characters and the
    // terminating zero.
    char attendu[40];
    // snprintf follows the process's locale. The expected text has a point only while that stays
    // the C locale, in which a program starts.
    std::snprintf(attendu, sizeof attendu, "%.17g", x);
    calc.Valeur = x;
    const std::string json = EtatJson(calc);
    // 9 is the length of "Valeur": with its quotes and colon. The number runs to the next comma,
    // so this relies on another field following Valeur in the dump.
    const auto debut = json.find("\"Valeur\":") + 9;
    EXPECT_EQ(json.substr(debut, json.find(',', debut) - debut), attendu);
  }
}

struct Citation {
  const char* nom;
  // A std::string and not a char pointer, because the `nul` case has a zero byte inside and needs
  // its length given.
  std::string ligne;
  std::string cite;
};

TEST(CiteLigneTest, QuotesEightyPrintableCharactersAtMost) {
  // 81 characters but 162 bytes. The expected quote keeps 160 bytes, that is 80 whole characters,
  // which shows that the limit counts characters.
  std::string e;
  for (int i = 0; i < 81; ++i)
    e += "é";
  // Some literals are split in two, as in "\x7F" "1", because a hexadecimal escape takes in every
  // hex digit that follows; the letter b is one too.
  for (const Citation& c : {
           Citation{"plain", "bogus 1", "bogus 1"},
           Citation{"blanks_at_the_ends", " \t bogus \r", "bogus"},
           Citation{"french_and_signs", "clé × ≈ π", "clé × ≈ π"},
           Citation{"nul", std::string("key\0 1", 6), "key\\x00 1"},
           Citation{"tab_inside",
                    "key\t\x7F"
                    "1",
                    "key\\x09\\x7F1"},
           Citation{"latin1", "cl\xE9 1", "cl\\xE9 1"},
           Citation{"cut_at_the_end", "key 1\xC3", "key 1\\xC3"},
           Citation{"overlong", "\xC0\xAF", "\\xC0\\xAF"},
           Citation{"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
           Citation{"past_u10ffff", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
           Citation{"c1_control",
                    "a\xC2\x85"
                    "b",
                    "a\\xC2\\x85b"},
           Citation{"byte_order_mark", "\xEF\xBB\xBFkey 1", "\\xEF\\xBB\\xBFkey 1"},
           Citation{"bidirectional_override",
                    "a\xE2\x80\xAE"
                    "b",
                    "a\\xE2\\x80\\xAEb"},
           Citation{"eighty", std::string(80, '7'), std::string(80, '7')},
           Citation{"eighty_one", std::string(81, '7'), std::string(80, '7') + "..."},
           Citation{"characters_not_bytes", e, e.substr(0, 160) + "..."},
           Citation{"a_megabyte", "key " + std::string(1 << 20, '7'),
                    "key " + std::string(76, '7') + "..."},
           Citation{"escapes_count_as_one", std::string(100, '\xFF'),
                    [] {
                      // Each escaped byte counts as one character towards the limit although it
                      // prints as four, so 80 of the 100 bytes are quoted, in 320 characters
                      // before the dots.
                      std::string s;
                      for (int i = 0; i < 80; ++i)
                        s += "\\xFF";
                      return s + "...";
                    }()},
       }) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(CiteLigne(c.ligne), c.cite);
  }
}

struct Echec {
  const char* nom;
  std::string octets;
  // True makes the source fail once all its bytes are given, where it would otherwise report its
  // end.
  bool sourceEchoue;
  int places;          // writes the output takes
  const char* erreur;  // all of the error output
  int dumps;           // dumps written
  // The calculator's sequence afterwards, which tells how far the commands ran.
  const char* sequence;
};

TEST(ExecuteScriptTest, AFailedReadOrWriteEndsWithStatusTwo) {
  for (const Echec& e : {
           Echec{"read_after_lines", "dump\nkey 26\nkey 28\n", true, 9,
                 "line 4: cannot read the input\n", 1, "2+"},
           Echec{"read_in_a_line", "dump\nkey 26\nkey 2", true, 9,
                 "line 3: cannot read the input\n", 1, "2"},
           Echec{"read_at_once", "", true, 9, "line 1: cannot read the input\n", 0, ""},
           Echec{"write_of_the_second_dump", "dump\nkey 26\ndump\nkey 28\ndump\n", false, 1,
                 "line 3: cannot write the output\n", 1, "2"},
           Echec{"nothing_to_write", "key 26\nkey 28\n", false, 0, "", 0, "2+"},
       }) {
    SCOPED_TRACE(e.nom);
    test::MesureFixe mesure{90};
    SeanceScript seance(mesure);
    // Reads of 3 bytes cut most commands in pieces. With SIZE_MAX the failure point is never
    // reached and the source ends normally.
    SourceMorceaux source(e.octets, 3, e.sourceEchoue ? e.octets.size() : SIZE_MAX);
    DestinationLimitee sortie(e.places);
    DestinationTexte erreurs;
    const int statut = ExecuteScript(seance, source, sortie, erreurs);
    // An empty expected error stands for success, which includes a destination with no places when
    // nothing is written.
    EXPECT_EQ(statut, *e.erreur ? 2 : 0);
    EXPECT_EQ(erreurs.texte, e.erreur);
    EXPECT_EQ(std::count(sortie.texte.begin(), sortie.texte.end(), '\n'), e.dumps);
    EXPECT_EQ(VersUtf8(seance.session.Calcul().Sequence), e.sequence)
        << "the commands after the failure ran";
  }
}

// Lines come out whole whatever the sizes of the reads: a line cut across reads, empty lines,
// a line longer than the reader's block, a last line without its newline; a failure after
// the last line is not taken for the end.
TEST(LecteurLignesTest, SplitsWhateverTheReadsGive) {
  const std::string longue(200000, 'x');
  // The carriage return before the second newline is expected back as part of its line: only the
  // newline is removed.
  const std::string octets = "a\n\nbc\r\n" + longue + "\nfin";
  for (bool echoue : {false, true}) {
    SCOPED_TRACE(echoue ? "then fails" : "then ends");
    // Both sources are rebuilt on each pass, since reading uses them up.
    SourceMorceaux morceaux(octets, 3, echoue ? octets.size() : SIZE_MAX);
    SourceTexte texte(octets);
    // The casts give the two pointers one type, without which the braced list could not be
    // deduced.
    for (Source* source : {static_cast<Source*>(&morceaux), static_cast<Source*>(&texte)}) {
      // Only the source read in pieces is given a point of failure, so the other has no part in
      // the failing pass.
      if (echoue && source == &texte) continue;
      LecteurLignes lecteur(*source);
      std::string ligne;
      for (const std::string& attendue :
           {std::string("a"), std::string(), std::string("bc\r"), longue}) {
        // Fatal on a mismatch: once a line is missing, the later comparisons would all be shifted.
        ASSERT_EQ(lecteur.Suivante(ligne), LecteurLignes::Resultat::Ligne);
        EXPECT_EQ(ligne, attendue);
      }
      if (echoue) {
        EXPECT_EQ(lecteur.Suivante(ligne), LecteurLignes::Resultat::Erreur)
            << "a line cut by a failure is not run";
      } else {
        ASSERT_EQ(lecteur.Suivante(ligne), LecteurLignes::Resultat::Ligne);
        EXPECT_EQ(ligne, "fin");
        EXPECT_EQ(lecteur.Suivante(ligne), LecteurLignes::Resultat::Fin);
        // Asking again after the end must give the end again, not an empty line.
        EXPECT_EQ(lecteur.Suivante(ligne), LecteurLignes::Resultat::Fin);
      }
    }
  }
}

}  // namespace
}  // namespace tabrelle
