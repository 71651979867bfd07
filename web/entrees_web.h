// What the page hands to the logic as text: a paste and a runner script, each taken with its
// length (a NUL included) from the heap, and the runner's output bounded so that the module
// answers rather than runs out of memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/toolkit.h"

namespace tabrelle::web {

// The most output the page's runner answers: beyond it the script stops with status 2, as a
// failed write stops tabrelle-script, and the error line says why.
inline constexpr std::size_t SortieMaxRun = std::size_t{256} << 20;

struct IssueRun {
  std::string sortie, erreurs;
  int statut = 0;
};

// The runner on a session of its own, on the script's bytes as they are.
IssueRun Run(const MesureTexte& mesure, std::string_view script,
             std::size_t sortieMax = SortieMaxRun);

// The text of a paste's UTF-8 bytes, for the session to type as Ctrl+V does: a NUL is a
// character like another. Past what a paste can hold, only enough to be refused as too long.
Texte TexteDuCollage(std::string_view utf8);

}  // namespace tabrelle::web
