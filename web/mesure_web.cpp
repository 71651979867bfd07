/*
 * Measures a text by asking the browser through tabrelle_largeur_canvas, and remembers the widths
 * of short texts by font and text.
 */
#include "web/mesure_web.h"

#include <map>
#include <tuple>
#include <utility>

extern "C" double tabrelle_largeur_canvas(const char16_t* nom, int longueurNom, double pixels,
                                          int gras, int italique, const char16_t* texte,
                                          int longueur);

namespace tabrelle::web {

double MesureCanvas::Largeur(const Police& police, const Texte& texte) const {
  using Cle = std::tuple<Texte, double, bool, bool, Texte>;
  static std::map<Cle, double> memoire;
  Cle cle{police.Nom, police.Taille, police.Gras, police.Italique, texte};
  if (auto it = memoire.find(cle); it != memoire.end()) return it->second;
  // Points to pixels at 96 per inch: size 12 gives 16. The factor 15 below turns pixels into
  // twips, so 10 pixels become 150.
  const double pixels = police.Taille * 96 / 72;
  const double l =
      15 * tabrelle_largeur_canvas(police.Nom.data(), static_cast<int>(police.Nom.size()), pixels,
                                   police.Gras, police.Italique, texte.data(),
                                   static_cast<int>(texte.size()));
  // Longer texts are measured again each time, which keeps the never-emptied map from growing with
  // every expression typed.
  if (texte.size() <= 4) memoire.emplace(std::move(cle), l);
  return l;
}

}  // namespace tabrelle::web
