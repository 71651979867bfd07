// The French keyboard without any toolkit: what a character, a keypad key or a named key
// sends to the keyboard table.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "platform/clavier_azerty.h"
#include "platform/conversions.h"

namespace tabrelle {
namespace {

constexpr int S = BitShift, Ctrl = BitCtrl, Alt = BitAlt;

struct Caractere {
  char16_t c;
  int tenus;
  std::optional<CodeTouche> code;
};

TEST(TraduitCaractere, GivesTheFrenchKeyAndItsShift) {
  const Caractere cas[] = {
      // Digits need Shift on the French main block, whatever was held.
      {u'7', 0, {{55, S}}},
      {u'0', S, {{48, S}}},
      {u'5', Alt, {{53, S | Alt}}},
      // The characters under them do not, even with Shift held.
      {u'(', 0, {{53, 0}}},
      {u'(', S, {{53, 0}}},
      {u'-', S | Ctrl, {{54, Ctrl}}},
      {u'à', 0, {{48, 0}}},
      {u'ç', 0, {{57, 0}}},
      {u'=', 0, {{187, 0}}},
      {u'+', 0, {{187, S}}},
      {u',', 0, {{188, 0}}},
      {u'?', 0, {{188, S}}},
      {u'.', 0, {{190, S}}},
      {u'/', 0, {{191, S}}},
      {u')', 0, {{219, 0}}},
      {u'*', 0, {{220, 0}}},
      {u'µ', 0, {{220, S}}},
      // Letters take their key and keep every modifier as held.
      {u'a', 0, {{65, 0}}},
      {u'A', 0, {{65, 0}}},
      {u'm', Alt, {{77, Alt}}},
      {u'c', Ctrl, {{67, Ctrl}}},
      {u'Z', S, {{90, S}}},
      {u'z', S, {{90, S}}},
      // Characters whose key the table ignores, and others.
      {u'!', 0, std::nullopt},
      {u'$', 0, std::nullopt},
      {u'ù', 0, std::nullopt},
      {u'é' - 0x20, 0, std::nullopt},  // É: no key of its own
      {u' ', 0, std::nullopt},
      {u'\0', 0, std::nullopt},
      {u'×', 0, std::nullopt},
  };
  for (const Caractere& l : cas) {
    SCOPED_TRACE(VersUtf8(Texte(1, l.c)) + " held " + std::to_string(l.tenus));
    EXPECT_EQ(TraduitCaractere(l.c, l.tenus), l.code);
  }
}

TEST(TraduitCaractere, EveryCodeOfTheMainBlockIsTypedByOneCharacterWithAndOneWithout) {
  // The ten digit keys and the six punctuation keys each carry two characters.
  std::set<std::pair<int, int>> vus;
  for (char16_t c = 0x20; c < 0x100; ++c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) continue;
    if (const auto code = TraduitCaractere(c)) {
      EXPECT_TRUE(vus.insert({code->KeyCode, code->Shift}).second)
          << "two characters for " << code->KeyCode << "/" << code->Shift;
    }
  }
  EXPECT_EQ(vus.size(), 2u * 16u);
}

TEST(CodePaveNumerique, NamesTheKeypadByItsPrintedCharacter) {
  const std::pair<char16_t, std::optional<int>> cas[] = {
      {u'0', 96},  {u'5', 101},          {u'9', 105},          {u'*', 106},
      {u'+', 107}, {u'-', 109},          {u'.', 110},          {u',', 110},
      {u'/', 111}, {u'=', std::nullopt}, {u'a', std::nullopt}, {u'\r', std::nullopt},
  };
  for (const auto& [c, code] : cas) {
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_EQ(CodePaveNumerique(c), code);
  }
}

TEST(ToucheNommee, CodesAndWebNamesAgree) {
  const struct {
    const char* nom;
    std::optional<ToucheNommee> touche;
    int code;
  } cas[] = {
      {"Backspace", ToucheNommee::Retour, 8},
      {"Enter", ToucheNommee::Entree, 13},
      {"Shift", ToucheNommee::Shift, 16},
      {"PageUp", ToucheNommee::PageHaut, 33},
      {"PageDown", ToucheNommee::PageBas, 34},
      {"F1", ToucheNommee::F1, 112},
      {"Escape", ToucheNommee::Echap, 27},
      {"Control", ToucheNommee::Ctrl, 17},
      {"F2", ToucheNommee::F2, 113},
      {"F3", ToucheNommee::F3, 114},
      {"F4", std::nullopt, 0},
      {"enter", std::nullopt, 0},
      {"", std::nullopt, 0},
  };
  for (const auto& l : cas) {
    SCOPED_TRACE(l.nom);
    const auto touche = ToucheNommeeDuNom(l.nom);
    EXPECT_EQ(touche, l.touche);
    if (touche) {
      EXPECT_EQ(CodeToucheNommee(*touche), l.code);
    }
  }
  // Every named key once, each with a code of its own.
  std::set<int> codes;
  for (const auto& d : TouchesNommees()) {
    EXPECT_EQ(ToucheNommeeDuNom(d.Nom), d.Touche);
    EXPECT_TRUE(codes.insert(d.KeyCode).second) << d.KeyCode;
    EXPECT_NE(d.KeyCode, CodeAutreTouche);
  }
  EXPECT_EQ(codes.size(), static_cast<std::size_t>(ToucheNommee::F3) + 1);
}

}  // namespace
}  // namespace tabrelle
