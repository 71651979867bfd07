/*
 * Checks the 1-based substring and search functions, the trimming of blanks, and UTF-8 conversion
 * in both directions at its limits. Tables of rows drive parameterized tests, with a PrintTo for
 * each row type. UTF-8 is read in two ways: the form with an output argument reports whether the
 * bytes are well formed, while the form that returns a text puts U+FFFD in place of what it cannot
 * read.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "platform/conversions.h"

namespace tabrelle {
namespace {

// Makes failures print as readable text. A lone surrogate and U+FFFD give the same bytes here, so
// a comparison through this does not tell them apart.
std::string U8(VueTexte t) {
  return VersUtf8(t);
}

// ---- Substrings, 1-based -----------------------------------------------------------------

struct Extrait {
  const char* nom;
  // Holds the result of a call made while the table is built, so the test body only compares.
  Texte obtenu;
  Texte attendu;
};

void PrintTo(const Extrait& e, std::ostream* os) {
  *os << e.nom;
}

class ExtraitTest : public ::testing::TestWithParam<Extrait> {};

TEST_P(ExtraitTest, Texte) {
  EXPECT_EQ(U8(GetParam().obtenu), U8(GetParam().attendu));
}

const Texte Abcde = u"abcde";

// Positions and lengths past the end are cut to what is there: from position 3 of "abcde" a length
// of 100 gives the three characters left, and a start of 6 or 100 gives an empty text. A start of
// 0 counts as 1. Trimming takes U+0020 only, so tabs and no-break spaces stay.
INSTANTIATE_TEST_SUITE_P(MidLeftRight, ExtraitTest,
                         ::testing::ValuesIn(std::vector<Extrait>{
                             {"Mid from 1", Mid(Abcde, 1), u"abcde"},
                             {"Mid 2,2", Mid(Abcde, 2, 2), u"bc"},
                             {"Mid last", Mid(Abcde, 5), u"e"},
                             {"Mid just past the end", Mid(Abcde, 6), u""},
                             {"Mid far past the end", Mid(Abcde, 100, 3), u""},
                             {"Mid length too long", Mid(Abcde, 3, 100), u"cde"},
                             {"Mid length 0", Mid(Abcde, 2, 0), u""},
                             {"Mid start 0 counts as 1", Mid(Abcde, 0, 2), u"ab"},
                             {"Mid of empty", Mid(u"", 1), u""},
                             {"Mid one token", Mid(u"2\u2013\u00D73", 2, 1), u"\u2013"},
                             {"Left 0", Left(Abcde, 0), u""},
                             {"Left 2", Left(Abcde, 2), u"ab"},
                             {"Left all", Left(Abcde, 5), u"abcde"},
                             {"Left too many", Left(Abcde, 9), u"abcde"},
                             {"Right 0", Right(Abcde, 0), u""},
                             {"Right 2", Right(Abcde, 2), u"de"},
                             {"Right too many", Right(Abcde, 9), u"abcde"},
                             {"Right of empty", Right(u"", 1), u""},
                             {"Trim", Trim(u"  a b  "), u"a b"},
                             {"Trim blanks only", Trim(u"   "), u""},
                             {"Trim keeps a no-break space", Trim(u"\u00A0a "), u"\u00A0a"},
                             {"Trim keeps a tab", Trim(u"\ta\t"), u"\ta\t"},
                             {"LTrim", LTrim(u"  a b  "), u"a b  "},
                             {"LTrim blanks only", LTrim(u"  "), u""},
                         }));

struct Recherche {
  Texte texte, cherche;
  std::size_t debut;
  // Counted from 1 at the start of the text, not from debut; 0 means not found.
  std::size_t position;
};

void PrintTo(const Recherche& r, std::ostream* os) {
  *os << "InStr(" << r.debut << ", \"" << U8(r.texte) << "\", \"" << U8(r.cherche)
      << "\") = " << r.position;
}

class InStrTest : public ::testing::TestWithParam<Recherche> {};

TEST_P(InStrTest, Position) {
  const Recherche& r = GetParam();
  EXPECT_EQ(InStr(r.texte, r.cherche, r.debut), r.position);
}

// The start is included in the search: from 2, "b" is found at 2, and from 3 the next is at 5. A
// start of 0 searches from the beginning, and one past the end finds nothing. Case matters, and an
// en dash is not a hyphen. In the last row the search from 3 passes over the sign at 2 and finds
// the one at 6.
INSTANTIATE_TEST_SUITE_P(Positions, InStrTest,
                         ::testing::ValuesIn(std::vector<Recherche>{
                             {u"abcabc", u"b", 1, 2},
                             {u"abcabc", u"b", 2, 2},
                             {u"abcabc", u"b", 3, 5},
                             {u"abcabc", u"b", 6, 0},
                             {u"abcabc", u"c", 6, 6},
                             {u"abcabc", u"c", 7, 0},
                             {u"abcabc", u"bc", 0, 2},
                             {u"abcabc", u"x", 1, 0},
                             {u"abcabc", u"B", 1, 0},
                             {u"abcabc", u"abcabcd", 1, 0},
                             {u"", u"a", 1, 0},
                             {u"5\u2013-3", u"\u2013", 1, 2},
                             {u"5\u2013-3", u"-", 1, 3},
                             {u"K\u00D7  5\u00D7", u"\u00D7", 3, 6},
                         }));

// ---- UTF-8 at the edges ------------------------------------------------------------------

struct Utf8 {
  Texte texte;
  std::string octets;
};

void PrintTo(const Utf8& u, std::ostream* os) {
  *os << '"' << u.octets << "\" (" << u.octets.size() << " bytes)";
}

class Utf8Test : public ::testing::TestWithParam<Utf8> {};

TEST_P(Utf8Test, AllerRetour) {
  const Utf8& u = GetParam();
  EXPECT_EQ(VersUtf8(u.texte), u.octets);
  // Starts with other content to show that the reading replaces it and does not append, even for
  // the empty row.
  Texte lu = u"old";
  EXPECT_TRUE(DepuisUtf8(u.octets, lu));
  EXPECT_EQ(lu, u.texte);
  EXPECT_EQ(DepuisUtf8(u.octets), u.texte);
}

// Takes the first and last code point of the two-byte form, U+0080 and U+07FF, and of the
// three-byte form, U+0800 and U+FFFF. Those past U+FFFF are two UTF-16 units but four bytes.
// Literals are split after some escapes because a hex escape takes in any hex digit that follows,
// such as the c of "criture".
INSTANTIATE_TEST_SUITE_P(Textes, Utf8Test,
                         ::testing::ValuesIn(std::vector<Utf8>{
                             {u"", ""},
                             {u"abc", "abc"},
                             {u"\u2013 1 234,5", "\xE2\x80\x93 1 234,5"},
                             {u"\u00D7\u00F7\u221A\u2248\u21B5\u03C0",
                              "\xC3\x97\xC3\xB7\xE2\x88\x9A\xE2\x89\x88\xE2\x86\xB5\xCF\x80"},
                             {u"\u00C9criture d\u00E9cimale",
                              "\xC3\x89"
                              "criture d\xC3\xA9"
                              "cimale"},
                             {u"\u0080\u07FF\u0800\uFFFF",
                              "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
                             {u"\U0001F600", "\xF0\x9F\x98\x80"},
                             {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
                             {Texte(1, u'\0'), std::string(1, '\0')},
                         }));

struct Malforme {
  const char* nom;
  std::string octets;
  Texte remplace;  // the lenient reading
};

void PrintTo(const Malforme& m, std::ostream* os) {
  *os << m.nom;
}

class Utf8MalformeTest : public ::testing::TestWithParam<Malforme> {};

TEST_P(Utf8MalformeTest, Refuse) {
  const Malforme& m = GetParam();
  Texte lu;
  // Only the refusal is checked, not what the failed reading leaves in the text.
  EXPECT_FALSE(DepuisUtf8(m.octets, lu));
  EXPECT_EQ(U8(DepuisUtf8(m.octets)), U8(m.remplace));
}

// Each byte that starts no valid character gives one U+FFFD, and reading goes on at the next byte.
// So a cut "\xE2\x80" gives two, and in "\xE2\x28\xA1" the parenthesis survives between two of
// them. The overlong "\xC1\xBF" would be U+007F, which has a one-byte form; "\xED\xA0\x80" would
// be the surrogate U+D800, and "\xF4\x90\x80\x80" would be U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(Octets, Utf8MalformeTest,
                         ::testing::ValuesIn(std::vector<Malforme>{
                             {"lone continuation byte",
                              "a\x80"
                              "b",
                              u"a\uFFFDb"},
                             {"truncated two-byte form", "a\xC3", u"a\uFFFD"},
                             {"truncated three-byte form", "\xE2\x80", u"\uFFFD\uFFFD"},
                             {"second byte not a continuation", "\xE2\x28\xA1", u"\uFFFD(\uFFFD"},
                             {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                             {"overlong two-byte", "\xC1\xBF", u"\uFFFD\uFFFD"},
                             {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
                             {"overlong four-byte", "\xF0\x8F\xBF\xBF",
                              u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                             {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                             {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                             {"byte F5", "\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                             {"byte FF", "x\xFF", u"x\uFFFD"},
                             {"valid then invalid", "\xE2\x80\x93\xFE", u"\u2013\uFFFD"},
                         }));

TEST(VersUtf8, SurrogatSeulRemplace) {
  EXPECT_EQ(VersUtf8(Texte(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  EXPECT_EQ(VersUtf8(Texte{char16_t(0xDC00), u'a'}),
            "\xEF\xBF\xBD"
            "a");
  // 0xD83D opens a pair, but the unit after it is no second half: only the surrogate is replaced,
  // and the "a" is kept, not taken as part of the pair.
  EXPECT_EQ(VersUtf8(Texte{char16_t(0xD83D), u'a'}),
            "\xEF\xBF\xBD"
            "a");
}

}  // namespace
}  // namespace tabrelle
