/*
 * Keeps printed texts and clipboard writes as plain data, drawing nothing itself.
 */
#include "platform/toolkit.h"

namespace tabrelle {

void Panneau::Cls() {
  Dessin.clear();
  CurrentX = 0;
  CurrentY = 0;
}

void Panneau::Print(const MesureTexte& mesure, const Texte& texte) {
  // Stored before CurrentX advances, so the entry keeps its starting position.
  Dessin.push_back({texte, Font, ForeColor, CurrentX, CurrentY});
  CurrentX += mesure.Largeur(Font, texte);
}

double Panneau::TextWidth(const MesureTexte& mesure, const Texte& texte) const {
  return mesure.Largeur(Font, texte);
}

void PressePapiers::Clear() {
  // Empty text, not nullopt, which means never written.
  Contenu = Texte();
  ++Ecritures;
}

void PressePapiers::SetText(const Texte& texte) {
  Contenu = texte;
  ++Ecritures;
}

}  // namespace tabrelle
