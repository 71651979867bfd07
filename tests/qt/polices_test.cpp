// One font engine for each face at each size the first frame draws. Qt asks fontconfig for
// the rendering settings of every engine it makes (FcConfigSubstitute and FcFontMatch, about
// 1.4 million instructions each), so two fonts that differ only for Qt's engine cache (a style
// hint, a style strategy, a family list, a hinting preference) would pay it twice for the same
// glyphs.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "tests/qt/pilote.h"

namespace {

// The face (file and index in it) and pixel size of each engine made while `enregistre`.
bool enregistre = true;
std::map<std::tuple<std::string, int, double>, int> engins;

}  // namespace

// Stands in for fontconfig's own (the test program exports it), which Qt calls once for each
// font engine it makes, with the engine's file and pixel size.
extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* motif, FcResult* resultat) {
  using Fonction = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);
  static const auto vraie = reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, "FcFontMatch"));
  FcPattern* trouve = vraie(config, motif, resultat);
  if (enregistre && trouve != nullptr) {
    FcChar8* fichier = nullptr;
    int index = 0;
    double pixels = 0;
    FcPatternGetString(trouve, FC_FILE, 0, &fichier);
    FcPatternGetInteger(trouve, FC_INDEX, 0, &index);
    FcPatternGetDouble(motif, FC_PIXEL_SIZE, 0, &pixels);
    ++engins[{fichier != nullptr ? reinterpret_cast<const char*>(fichier) : "", index, pixels}];
  }
  return trouve;
}

namespace tabrelle::fenetreqt {
namespace {

TEST(PremiereImage, MakesOneFontEngineForEachFaceAndSize) {
  {
    Pilote pilote;
    // The icon is set once the first frame has been painted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pilote.fenetre.windowIcon().isNull(); }, 5000));
    enregistre = false;
  }
  // The keys' captions alone come in several faces and sizes: an empty record would mean
  // that Qt no longer reaches fontconfig through this function.
  ASSERT_GT(engins.size(), 1u);
  for (const auto& [engin, fois] : engins) {
    const auto& [fichier, index, pixels] = engin;
    EXPECT_EQ(fois, 1) << fichier << " #" << index << " at " << pixels << " px";
  }
}

}  // namespace
}  // namespace tabrelle::fenetreqt
