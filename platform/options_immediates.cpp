/*
 * Matches command-line arguments against a few fixed spellings by exact, case-sensitive
 * comparison; both entry points share one matcher and differ in which arguments they let reach it.
 */
#include "platform/options_immediates.h"

#include <string_view>

namespace tabrelle {

namespace {

OptionImmediate Reconnait(std::string_view argument) {
  if (argument == "--help" || argument == "-h") return OptionImmediate::Aide;
  if (argument == "--version") return OptionImmediate::Version;
  return OptionImmediate::Aucune;
}

}  // namespace

OptionImmediate OptionImmediateFenetre(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (const OptionImmediate o = Reconnait(argument); o != OptionImmediate::Aucune) return o;
  }
  return OptionImmediate::Aucune;
}

OptionImmediate OptionImmediateScript(int argc, const char* const* argv) {
  // argc counts the program name, so 2 means exactly one argument: `--help x` gives Aucune, and
  // argv[1] is read only when it exists.
  if (argc != 2) return OptionImmediate::Aucune;
  const std::string_view argument = argv[1];
  // -h stays a file name: the contract reads any single argument as one.
  return argument == "-h" ? OptionImmediate::Aucune : Reconnait(argument);
}

}  // namespace tabrelle
