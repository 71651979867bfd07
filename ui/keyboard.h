// The keyboard table: what a key release does, given its virtual-key code, its modifiers and
// the few pieces of window state that some rows depend on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit.h"

namespace tabrelle::clavier {

// Modifier bits of Form_KeyUp's Shift argument; the toolkit interface owns them.
using tabrelle::BitAlt;
using tabrelle::BitCtrl;
using tabrelle::BitShift;

enum class Action {
  Copie,       // the displayed value to the clipboard
  Reponse,     // the answer shortcut
  Touche,      // Touche_Click(Index)
  Ecriture,    // Label1_Click(0)
  OuvrirAide,  // show the help panel
};

struct Effet {
  Action action;
  int Index = -1;  // for Action::Touche only
  bool operator==(const Effet&) const = default;
};

struct EtatClavier {
  bool RetourVisible = false;  // Touche(DefileArriere)
  bool AvanceVisible = false;  // Touche(DefileAvant)
  bool Scientifique = false;   // Label1(0).Tag is "1"
};

// The first row of the table that matches, or nothing when no row does.
std::optional<Effet> Raccourci(int KeyCode, int Shift, const EtatClavier& etat);

// The shortcuts of Touche(Index) as its accessible description names them, from the rows of
// the table in order ("Touche M", "Touche Entrée ou ="); empty when it has none. UTF-8.
std::string RaccourciDecrit(int Index);

// A row that presses a key, as the keyboard names it.
struct NomRaccourci {
  std::string_view Nom;  // UTF-8: "Alt+C", "Page Down", "7"
  bool Caractere;        // it types the key's own character
  bool Scientifique;     // only in scientific writing
};
// The rows that press Touche(Index), in the table's order; the numeric keypad's are left out.
std::vector<NomRaccourci> RaccourcisNommes(int Index);

}  // namespace tabrelle::clavier
