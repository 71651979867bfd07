// The options a program answers at once, before any toolkit starts (so without a display):
// --help and --version.
#pragma once

namespace tabrelle {

enum class OptionImmediate { Aucune, Aide, Version };

// The window: the first --help, -h or --version among the arguments, before a lone "--".
OptionImmediate OptionImmediateFenetre(int argc, const char* const* argv);

// The runner: its arguments are a file name, so only a lone --help or --version is an option
// (a file of that name is read as ./--help).
OptionImmediate OptionImmediateScript(int argc, const char* const* argv);

}  // namespace tabrelle
