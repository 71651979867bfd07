// Which arguments are answered before a toolkit starts, for the window and for the runner.
#include "platform/options_immediates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabrelle {
namespace {

using O = OptionImmediate;

struct CasOptions {
  std::vector<const char*> arguments;  // after the program's name
  O fenetre, script;
};

TEST(OptionsImmediates, HelpAndVersionBeforeAnythingStarts) {
  const CasOptions cas[] = {
      {{}, O::Aucune, O::Aucune},
      {{"--help"}, O::Aide, O::Aide},
      {{"--version"}, O::Version, O::Version},
      // A lone -h is a file name to the runner.
      {{"-h"}, O::Aide, O::Aucune},
      {{"script.txt"}, O::Aucune, O::Aucune},
      {{"./--help"}, O::Aucune, O::Aucune},
      {{"--helpx"}, O::Aucune, O::Aucune},
      {{"-help"}, O::Aucune, O::Aucune},
      // The window reads every argument, the first option answering; the runner takes
      // two arguments for a usage error.
      {{"--zoom", "2", "--version"}, O::Version, O::Aucune},
      {{"--version", "--help"}, O::Version, O::Aucune},
      {{"--help", "x"}, O::Aide, O::Aucune},
      {{"--", "--help"}, O::Aucune, O::Aucune},
  };
  for (const CasOptions& c : cas) {
    std::vector<const char*> argv{"programme"};
    std::string trace;
    for (const char* a : c.arguments) {
      argv.push_back(a);
      trace += std::string(" ") + a;
    }
    SCOPED_TRACE("programme" + trace);
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    EXPECT_EQ(OptionImmediateFenetre(argc, argv.data()), c.fenetre);
    EXPECT_EQ(OptionImmediateScript(argc, argv.data()), c.script);
  }
}

}  // namespace
}  // namespace tabrelle
