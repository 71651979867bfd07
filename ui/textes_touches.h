// What a screen reader says of each key: its French name and a description that ends with
// its keyboard shortcuts. Plain UTF-8, for the window and the web page alike.
#pragma once

#include <string>
#include <string_view>

namespace tabrelle {

// The accessible name of Touche(index), e.g. "Racine carrée"; empty outside 0 to 35.
std::string_view NomTouche(int index);

// What the key does, then its shortcuts as the keyboard table has them, e.g. "Racine carrée
// de ce qui suit. Touche Page suivante"; empty outside 0 to 35.
std::string DescriptionTouche(int index);

}  // namespace tabrelle
