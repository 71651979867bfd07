#include "platform/qt/qt_mesure.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/familles.h"

namespace tabrelle {

namespace {

// The fonts that stand for the layout's families (platform/familles.h) and the Debian packages
// that install them, for the warning when one is missing.
struct Substitut {
  const char* famille;
  const char* paquet;
};
constexpr Substitut Substituts[] = {
    {"Liberation Sans", "fonts-liberation"},
    {"Liberation Serif", "fonts-liberation"},
    {"Comic Neue", "fonts-comic-neue"},
    {"DejaVu Sans", "fonts-dejavu-core"},
};

// A device of 96 dots per inch: 1 pixel = 15 twips, 1 point = 4/3 pixel.
const QImage& Appareil96() {
  static const QImage image = [] {
    QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int parMetre = static_cast<int>(std::lround(96 / 0.0254));
    i.setDotsPerMeterX(parMetre);
    i.setDotsPerMeterY(parMetre);
    return i;
  }();
  return image;
}

const QFontMetricsF& Metriques(const Police& police) {
  // The sequence panel redraws often with a handful of fonts: keep their metrics.
  static std::vector<std::pair<Police, QFontMetricsF>> cache;
  for (const auto& [p, m] : cache)
    if (p == police) return m;
  cache.emplace_back(police, QFontMetricsF(PoliceQt(police), &Appareil96()));
  return cache.back().second;
}

}  // namespace

QFont PoliceQt(const Police& police) {
  QFont f(QString::fromStdU16String(Texte(FamilleReelle(police.Nom))));
  // The layout's sizes are whole pixels at 96 dpi (multiples of 0.75 point). A pixel size
  // keeps the font the same on every device: in the window a pixel is 15 twips whatever the
  // screen's scale, and the measure below agrees with what is painted.
  const double pixels = police.Taille * 96 / 72;
  if (std::abs(pixels - std::round(pixels)) < 1e-9)
    f.setPixelSize(static_cast<int>(std::lround(pixels)));
  else
    f.setPointSizeF(police.Taille);
  f.setBold(police.Gras);
  f.setItalic(police.Italique);
  // Unhinted outlines scale linearly, so widths at 96 dpi hold at any device pixel ratio.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

double MesureQt::Largeur(const Police& police, const Texte& texte) const {
  const auto mesure = [&] {
    return Metriques(police).horizontalAdvance(QString::fromStdU16String(texte)) * 15;
  };
  // The sequence panel measures the same few tokens at every drawing, and shaping them again
  // each time was most of the cost of a key. Short texts only, so that the store stays small;
  // a store a font, which a drawing's few fonts find without copying the font or the text.
  if (texte.size() > 4) return mesure();
  static std::vector<std::pair<Police, std::map<Texte, double>>> largeurs;
  auto p = std::find_if(largeurs.begin(), largeurs.end(),
                        [&](const auto& e) { return e.first == police; });
  if (p == largeurs.end()) p = largeurs.insert(largeurs.end(), {police, {}});
  if (auto it = p->second.find(texte); it != p->second.end()) return it->second;
  const double l = mesure();
  p->second.emplace(texte, l);
  return l;
}

std::string PolicesManquantes() {
  // One list of the installed families for all the checks: QFontDatabase::hasFamily makes the
  // whole list again at every call, and asks fontconfig for an alias besides.
  const QStringList installees = QFontDatabase::families();
  std::vector<std::pair<std::string, std::vector<std::string>>> parPaquet;
  for (const Substitut& s : Substituts) {
    if (installees.contains(QString::fromLatin1(s.famille), Qt::CaseInsensitive)) continue;
    auto p = std::find_if(parPaquet.begin(), parPaquet.end(),
                          [&](const auto& e) { return e.first == s.paquet; });
    if (p == parPaquet.end()) p = parPaquet.insert(parPaquet.end(), {s.paquet, {}});
    if (std::find(p->second.begin(), p->second.end(), s.famille) == p->second.end())
      p->second.emplace_back(s.famille);
  }
  std::string texte;
  for (const auto& [paquet, familles] : parPaquet) {
    texte += texte.empty() ? "" : ", ";
    for (std::size_t i = 0; i < familles.size(); ++i)
      texte += (i == 0 ? "" : " and ") + familles[i];
    texte += " (package " + paquet + ")";
  }
  return texte;
}

void SignalePolicesManquantes(std::string_view programme, std::FILE* erreurs) {
  static bool dit = false;
  if (dit) return;
  dit = true;
  if (const std::string manquantes = PolicesManquantes(); !manquantes.empty()) {
    const std::string ligne = std::string(programme) + ": fonts not installed: " + manquantes +
                              "; texts are measured and drawn with another font\n";
    std::fputs(ligne.c_str(), erreurs);
  }
}

}  // namespace tabrelle
