/*
 * Builds the French tooltips. A key's tooltip joins its row in Noms with the shortcuts that
 * clavier::RaccourcisNommes reads from the keyboard table, so it follows changes made there. The
 * other functions return fixed sentences whose shortcuts are written by hand.
 */
#include "ui/infobulles.h"

#include <array>
#include <string_view>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "ui/keyboard.h"

namespace tabrelle {

namespace {

// By key index.
constexpr std::array<std::u16string_view, NombreTouches> Noms{{
    u"Min — mettre en mémoire",
    u"M+ — ajouter à la mémoire",
    u"RM — rappeler la mémoire",
    u"← — effacer le dernier signe",
    u"AC — tout effacer (la mémoire reste)",
    u"√ — racine carrée",
    u"x² — carré",
    u"cos — cosinus, angle en degrés",
    u"sin — sinus, angle en degrés",
    u"tan — tangente, angle en degrés",
    u"π — le nombre pi",
    u"x³ — cube",
    u"Acs — cosinus inverse, en degrés",
    u"Asn — sinus inverse, en degrés",
    u"Atn — tangente inverse, en degrés",
    u"7",
    u"8",
    u"9",
    u"( — ouvrir une parenthèse",
    u") — fermer une parenthèse",
    u"4",
    u"5",
    u"6",
    u"× — multiplier ; deux fois : calcul constant (K)",
    u"÷ — diviser ; deux fois : calcul constant (K)",
    u"1",
    u"2",
    u"3",
    u"+ — ajouter ; deux fois : calcul constant (K)",
    u"– — soustraire, ou nombre négatif",
    u"0",
    u", — virgule",
    u"×10^ — puissance de dix",
    u"ENT — calculer le résultat",
    u"⇐ — voir le début du calcul",
    u"⇒ — voir la fin du calcul",
}};

}  // namespace

// Names come in the table's order: "U ou B" for the cube, "Entrée ou « = »" for ENT. An index that
// no row presses gives an empty text.
Texte RaccourcisTouche(int Index) {
  Texte noms;
  for (const clavier::NomRaccourci& r : clavier::RaccourcisNommes(Index)) {
    if (!noms.empty()) noms += u" ou ";
    // A sign alone is quoted, so that "(" does not read as part of the parentheses around it.
    const char c = r.Nom.empty() ? '\0' : r.Nom[0];
    // Setting bit 0x20 turns an ASCII capital into its small letter, 'C' (0x43) into 'c' (0x63),
    // so one range covers both cases.
    const bool lettreOuChiffre = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    const bool signe = r.Nom.size() == 1 && !lettreOuChiffre;
    noms += signe ? u"« " + DepuisUtf8(r.Nom) + u" »" : DepuisUtf8(r.Nom);
    if (r.Scientifique) noms += u", en écriture scientifique";
  }
  return noms;
}

Texte InfobulleTouche(int Index) {
  if (Index < 0 || Index >= NombreTouches) return {};
  Texte bulle(Noms[static_cast<std::size_t>(Index)]);
  const Texte raccourcis = RaccourcisTouche(Index);
  // The power of ten gives "×10^ — puissance de dix (X, en écriture scientifique)".
  if (!raccourcis.empty()) bulle += u" (" + raccourcis + u")";
  return bulle;
}

// Names the writing in force first, then the one a click brings.
Texte InfobulleMode(bool scientifique) {
  return scientifique ? u"Écriture scientifique — cliquer pour l'écriture décimale (E)"
                      : u"Écriture décimale — cliquer pour l'écriture scientifique (E)";
}

Texte InfobulleResultat() {
  return u"Résultat — copier (Ctrl+C), pour un tableur (Ctrl+Shift+C), historique (Ctrl+H)";
}

Texte InfobulleCalcul() {
  return u"Calcul — coller (Ctrl+V) ; K : calcul constant ; angles en degrés";
}

Texte InfobulleMemoire() {
  return u"M — un nombre est en mémoire : RM pour le rappeler";
}

// F1 has a row in the keyboard table but no Nom there, so a change of that key must be carried
// over here by hand.
Texte DescriptionRaccourcisConfort() {
  return u"Ctrl+plus ou Ctrl+moins : zoom, Ctrl+0 : taille normale ; Ctrl+V : coller un calcul ; "
         u"Ctrl+Maj+C : copier pour un tableur ; Ctrl+H : historique ; Ctrl+T : toujours au "
         u"premier plan ; F1 : aide.";
}

}  // namespace tabrelle
