// A strict check that a text is one JSON value (RFC 8259), for the runner's dumps: no
// trailing commas, no bare NaN, numbers with "." only, strings of valid UTF-8 without raw
// control characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace tabrelle::test {

// Recursive descent over a single view: Valeur looks at the next byte and hands over to the method
// for that kind of value, and each method moves the shared position p_ past what it accepts. A
// failure inside a value does not put p_ back, so it ends the whole check. Verifie starts a fresh
// reader for each text and accepts it when nothing but blanks follows the value.
class JsonValide {
 public:
  static bool Verifie(std::string_view texte) {
    JsonValide j(texte);
    // Blancs must run after Valeur: on "1 2" it stops at the 2, short of the size, and the text is
    // refused.
    return j.Valeur(0) && j.Blancs() == j.s_.size();
  }

 private:
  explicit JsonValide(std::string_view s) : s_(s) {}

  std::size_t Blancs() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r'))
      ++p_;
    return p_;
  }
  // Blanks are skipped even when c is not found, so a caller can try ',' and then the closing
  // bracket.
  bool Lit(char c) {
    Blancs();
    if (p_ < s_.size() && s_[p_] == c) {
      ++p_;
      return true;
    }
    return false;
  }
  bool Mot(std::string_view m) {
    if (s_.substr(p_, m.size()) != m) return false;
    p_ += m.size();
    return true;
  }
  bool Chiffres() {
    const std::size_t d = p_;
    while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9')
      ++p_;
    return p_ > d;
  }
  bool Nombre() {
    if (p_ < s_.size() && s_[p_] == '-') ++p_;
    // A leading 0 ends the integer part: in "012" the 1 is left for the caller, which refuses it.
    if (p_ < s_.size() && s_[p_] == '0')
      ++p_;
    else if (!Chiffres())
      return false;
    // The comma operator steps over the point before digits are required, so "1." fails.
    if (p_ < s_.size() && s_[p_] == '.' && (++p_, !Chiffres())) return false;
    if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
      ++p_;
      if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-')) ++p_;
      if (!Chiffres()) return false;
    }
    return true;
  }
  bool Chaine() {
    if (!Lit('"')) return false;
    while (p_ < s_.size()) {
      const auto c = static_cast<unsigned char>(s_[p_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (p_ >= s_.size()) return false;
        const char e = s_[p_++];
        if (e == 'u') {
          for (int i = 0; i < 4; ++i, ++p_)
            if (p_ >= s_.size() ||
                std::string_view("0123456789abcdefABCDEF").find(s_[p_]) == std::string_view::npos)
              return false;
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
      } else if (c >= 0x80) {
        // Number of continuation bytes after the lead byte: 1 for 0xC3, and -1 for 0x80 to 0xC1,
        // which cannot start a character.
        const int suite = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        if (suite < 0 || c > 0xF4) return false;
        for (int i = 0; i < suite; ++i, ++p_)
          if (p_ >= s_.size() || (static_cast<unsigned char>(s_[p_]) & 0xC0) != 0x80) return false;
      }
    }
    return false;
  }
  bool Valeur(int profondeur) {
    // Bounds the recursion: the outermost value is at depth 0, so a 66th nested array is refused.
    if (profondeur > 64) return false;
    Blancs();
    if (p_ >= s_.size()) return false;
    switch (s_[p_]) {
      case '{':
        ++p_;
        if (Lit('}')) return true;
        do {
          if (!Chaine() || !Lit(':') || !Valeur(profondeur + 1)) return false;
        } while (Lit(','));
        return Lit('}');
      case '[':
        ++p_;
        if (Lit(']')) return true;
        // After a comma another value is required, so "[1,]" fails on the bracket.
        do {
          if (!Valeur(profondeur + 1)) return false;
        } while (Lit(','));
        return Lit(']');
      case '"':
        return Chaine();
      case 't':
        return Mot("true");
      case 'f':
        return Mot("false");
      case 'n':
        return Mot("null");
      default:
        return Nombre();
    }
  }

  std::string_view s_;
  std::size_t p_ = 0;
};

}  // namespace tabrelle::test
