#include "platform/mesure_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/familles.h"

namespace tabrelle {

namespace {

// The scripts a run of text takes, in the order of PaireCrenage::Unites.
enum Script : std::size_t { Commun, Latin, Grec, Autre };

Script ScriptDe(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == 0xAA || c == 0xBA) return Latin;
  if (c >= 0xC0 && c <= 0x2AF && c != 0xD7 && c != 0xF7) return Latin;
  if (c >= 0x1E00 && c <= 0x1EFF) return Latin;
  if (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x385 && c != 0x387) return Grec;
  if (c >= 0x1F00 && c <= 0x1FFF) return Grec;
  // Signs, punctuation, modifiers and combining marks go with the script around them.
  if (c < 0x370 || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0xFE00 && c <= 0xFE2F)) return Commun;
  return Autre;
}

// The end of the run that starts at `debut`: common signs join the script around them, a
// change between two scripts ends the run, as Qt splits its items.
std::size_t FinDuRun(const Texte& t, std::size_t debut, Script& script) {
  script = Commun;
  std::size_t j = debut;
  for (; j < t.size(); ++j) {
    const Script s = ScriptDe(t[j]);
    if (s == Commun) continue;
    if (script == Commun)
      script = s;
    else if (s != script)
      break;
  }
  return j;
}

bool EstSurrogatHaut(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

int MesureTable::TaillePixels(double points) {
  // Qt keeps two decimals of the pixel size, then rounds it to a whole pixel.
  const double pixels = std::floor(points * 96 / 72 * 100 + 0.5) / 100;
  return static_cast<int>(std::lround(pixels));
}

const FacePolice* MesureTable::Face(const Police& police) const {
  return Face(FamilleReelle(police.Nom), police.Gras, police.Italique);
}

const FacePolice* MesureTable::Face(std::u16string_view famille, bool gras, bool italique) const {
  const FacePolice* regulier = nullptr;
  for (const FacePolice& f : faces_) {
    if (f.Famille != famille) continue;
    if (f.Gras == gras && f.Italique == italique) return &f;
    if (f.Gras == gras && !f.Italique) regulier = &f;
    if (!regulier && !f.Gras && !f.Italique) regulier = &f;
  }
  return regulier;
}

namespace {

// One face at one size, in 1/64 pixel.
class FaceALaTaille {
 public:
  FaceALaTaille(const FacePolice& face, int pixels) : face_(face) {
    const std::int64_t em = face.UnitesParEm;
    const std::int64_t taille = std::int64_t{pixels} * 64;
    // FreeType's scale in 16.16 is rounded, the shaper's is truncated.
    echelle_ = ((taille << 16) + em / 2) / em;
    facteur_ = (taille << 16) / em;
  }

  bool A(char16_t c) const { return Trouve(c) != nullptr; }

  std::int64_t Chasse(char16_t c) const {
    const ChasseCaractere* t = Trouve(c);
    const std::int64_t unites = t ? t->Unites : face_.ChasseInconnue;
    // The linear advance in 16.16 pixels, rounded, then truncated to 26.6.
    return ((unites * echelle_ + 32) / 64) >> 10;
  }

  std::int64_t Crenage(char16_t a, char16_t b, Script script) const {
    const auto& k = face_.Crenages;
    const auto it = std::lower_bound(k.begin(), k.end(), std::pair{a, b},
                                     [](const PaireCrenage& p, std::pair<char16_t, char16_t> q) {
                                       return std::pair{p.Gauche, p.Droite} < q;
                                     });
    if (it == k.end() || it->Gauche != a || it->Droite != b) return 0;
    return (it->Unites[script] * facteur_ + 32768) >> 16;
  }

  // The advances and kerning of t[debut, fin), one run of one font and one script.
  std::int64_t Largeur(const Texte& t, std::size_t debut, std::size_t fin, Script script) const {
    const std::u16string_view run = std::u16string_view(t).substr(debut, fin - debut);
    const std::u16string_view glyphes = Glyphes(run, script);
    std::int64_t total = 0;
    for (std::size_t j = 0; j < glyphes.size(); ++j) {
      total += Chasse(glyphes[j]);
      // A character beyond the first plane is one glyph the faces lack.
      if (EstSurrogatHaut(glyphes[j]) && j + 1 < glyphes.size())
        ++j;
      else if (j > 0)
        total += Crenage(glyphes[j - 1], glyphes[j], script);
    }
    return total;
  }

 private:
  // The run with the face's ligatures formed, from left to right, the first that fits.
  std::u16string_view Glyphes(std::u16string_view run, Script script) const {
    const unsigned bit = 1u << script;
    const auto forme = [&](std::size_t j) -> const LigatureFace* {
      for (const LigatureFace& l : face_.Ligatures)
        if ((l.Scripts & bit) && run.substr(j).starts_with(l.Suite)) return &l;
      return nullptr;
    };
    std::size_t j = 0;
    while (j < run.size() && !forme(j))
      ++j;
    if (j == run.size()) return run;
    formes_.assign(run.substr(0, j));
    while (j < run.size()) {
      if (const LigatureFace* l = forme(j)) {
        formes_ += l->Code;
        j += l->Suite.size();
      } else {
        formes_ += run[j++];
      }
    }
    return formes_;
  }

  const ChasseCaractere* Trouve(char16_t c) const {
    const auto& ch = face_.Chasses;
    const auto it = std::lower_bound(
        ch.begin(), ch.end(), c, [](const ChasseCaractere& a, char16_t b) { return a.Code < b; });
    return it != ch.end() && it->Code == c ? &*it : nullptr;
  }

  const FacePolice& face_;
  std::int64_t echelle_, facteur_;
  mutable Texte formes_;
};

}  // namespace

double MesureTable::Largeur(const Police& police, const Texte& texte) const {
  const FacePolice* face = Face(police);
  if (!face || texte.empty()) return 0;
  const int pixels = TaillePixels(police.Taille);
  const FaceALaTaille principale(*face, pixels);
  // Characters the face lacks come from DejaVu Sans, as fontconfig falls back on Debian.
  const FacePolice* secours = Face(u"DejaVu Sans", police.Gras, police.Italique);
  if (secours == face) secours = nullptr;
  const std::optional<FaceALaTaille> remplacante =
      secours ? std::optional<FaceALaTaille>(std::in_place, *secours, pixels) : std::nullopt;

  std::int64_t total = 0;
  for (std::size_t debut = 0; debut < texte.size();) {
    Script script;
    const std::size_t fin = FinDuRun(texte, debut, script);
    const Script s = script == Autre ? Commun : script;
    // Within a run of one script, each font shapes its own stretch.
    for (std::size_t i = debut; i < fin;) {
      const bool dedans = !remplacante || principale.A(texte[i]);
      std::size_t j = i + 1;
      while (j < fin && (!remplacante || principale.A(texte[j])) == dedans)
        ++j;
      total += (dedans ? principale : *remplacante).Largeur(texte, i, j, s);
      i = j;
    }
    debut = fin;
  }
  return static_cast<double>(total) / 64 * 15;
}

}  // namespace tabrelle
