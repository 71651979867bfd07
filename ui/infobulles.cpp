#include "ui/infobulles.h"

#include <array>
#include <string_view>

#include "core/calculatrice.h"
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

// The keypad repeats the main block's keys: its rows are left out of the names.
bool PaveNumerique(int KeyCode) {
  return KeyCode >= 96 && KeyCode <= 111;
}

Texte NomCode(const clavier::Combinaison& k) {
  Texte nom;
  if (k.Alt) nom += u"Alt+";
  if (k.KeyCode >= 65 && k.KeyCode <= 90) {
    nom += static_cast<char16_t>(k.KeyCode);
  } else if (k.KeyCode >= 48 && k.KeyCode <= 57 && k.Shift) {
    nom += static_cast<char16_t>(k.KeyCode);
  } else {
    switch (k.KeyCode) {
      case 8:
        nom += u"Retour arrière";
        break;
      case 13:
        nom += u"Entrée";
        break;
      case 33:
        nom += u"Page préc.";
        break;
      case 34:
        nom += u"Page suiv.";
        break;
      case 53:
        nom += u"(";
        break;
      case 54:
        nom += u"-";
        break;
      case 187:
        nom += k.Shift ? u"+" : u"=";
        break;
      case 188:
        nom += u",";
        break;
      case 190:
        nom += u".";
        break;
      case 191:
        nom += u"/";
        break;
      case 219:
        nom += u")";
        break;
      case 220:
        nom += u"*";
        break;
      default:
        return {};
    }
  }
  return nom;
}

}  // namespace

Texte RaccourcisTouche(int Index) {
  Texte noms;
  for (const clavier::Combinaison& k : clavier::CombinaisonsTouche(Index)) {
    if (PaveNumerique(k.KeyCode)) continue;
    const Texte nom = NomCode(k);
    if (nom.empty()) continue;
    if (!noms.empty()) noms += u" ou ";
    noms += nom;
    if (k.Scientifique) noms += u", en écriture scientifique";
  }
  return noms;
}

Texte InfobulleTouche(int Index) {
  if (Index < 0 || Index >= NombreTouches) return {};
  Texte bulle(Noms[static_cast<std::size_t>(Index)]);
  const Texte raccourcis = RaccourcisTouche(Index);
  if (!raccourcis.empty()) bulle += u" (" + raccourcis + u")";
  return bulle;
}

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

Texte DescriptionRaccourcisConfort() {
  return u"Ctrl+plus ou Ctrl+moins : zoom, Ctrl+0 : taille normale ; Ctrl+V : coller un calcul ; "
         u"Ctrl+Maj+C : copier pour un tableur ; Ctrl+H : historique ; Ctrl+T : toujours au "
         u"premier plan ; F1 : aide.";
}

}  // namespace tabrelle
