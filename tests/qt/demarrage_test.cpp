// A bad environment for the window: the scale factors that are dropped and the one line that
// says why no window could open.
#include <gtest/gtest.h>

#include <string>

#include "platform/qt/demarrage_qt.h"

namespace tabrelle {
namespace {

// Runs two functions that turn start-up conditions into text, each over a table of cases.
// EchelleInutilisable takes a variable and its value and returns either nothing or the line that
// says why the value is ignored. CauseSansFenetre takes the platform, the setting that named it,
// the two displays and Qt's own message, and returns a single line. All inputs go in as arguments,
// so the tests change no environment variable and open no window.
struct CasEchelle {
  const char* variable;
  const char* valeur;
  bool utilisable;
};

TEST(Demarrage, ScaleFactorsQtCannotDrawAtAreDropped) {
  // Both bounds are included: 0.5 and 8 pass, 0.49 and 8.01 do not. An empty value or an empty
  // last entry, as in "2;", is no error, but one bad entry condemns a whole list: "2;1e9" falls on
  // its second factor, "HDMI-1=0;eDP-1=1" on its first.
  const CasEchelle cas[] = {
      {"QT_SCALE_FACTOR", "1", true},
      {"QT_SCALE_FACTOR", "2", true},
      {"QT_SCALE_FACTOR", "1.5", true},
      {"QT_SCALE_FACTOR", "0.5", true},
      {"QT_SCALE_FACTOR", "8", true},
      {"QT_SCALE_FACTOR", "0", false},
      {"QT_SCALE_FACTOR", "1e9", false},
      {"QT_SCALE_FACTOR", "0.49", false},
      {"QT_SCALE_FACTOR", "8.01", false},
      {"QT_SCALE_FACTOR", "-2", false},
      {"QT_SCALE_FACTOR", "nan", false},
      {"QT_SCALE_FACTOR", "inf", false},
      {"QT_SCALE_FACTOR", "deux", false},
      {"QT_SCALE_FACTOR", "", true},
      {"QT_SCREEN_SCALE_FACTORS", "", true},
      {"QT_SCREEN_SCALE_FACTORS", "2;", true},
      {"QT_SCREEN_SCALE_FACTORS", "2", true},
      {"QT_SCREEN_SCALE_FACTORS", "2;1", true},
      {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=2;eDP-1=1.25", true},
      {"QT_SCREEN_SCALE_FACTORS", "0", false},
      {"QT_SCREEN_SCALE_FACTORS", "2;1e9", false},
      {"QT_SCREEN_SCALE_FACTORS", "HDMI-1=0;eDP-1=1", false},
  };
  for (const CasEchelle& c : cas) {
    SCOPED_TRACE(std::string(c.variable) + "=" + c.valeur);
    const auto raison = EchelleInutilisable(c.variable, c.valeur);
    // A reason is present exactly when the value is refused, hence the negation.
    EXPECT_EQ(raison.has_value(), !c.utilisable);
    if (raison) {
      // The line names the variable with its value, and what would do.
      EXPECT_NE(raison->find(std::string(c.variable) + "=" + c.valeur + " is ignored"),
                std::string::npos)
          << *raison;
      EXPECT_NE(raison->find("from 0.5 to 8"), std::string::npos) << *raison;
    }
  }
}

// An empty plateforme means that none was asked for. attendu leaves out the "cannot open the
// window: " prefix, which the loop adds.
struct CasPlateforme {
  const char* plateforme;
  const char* origine;
  const char* display;
  const char* wayland;
  const char* attendu;
};

TEST(Demarrage, OneLineSaysWhyNoWindowOpens) {
  // The plugin names in the expected lines come from the end of this text, whose line breaks must
  // not reach the result.
  const std::string qt =
      "This application failed to start because no Qt platform plugin could be initialized. "
      "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
      "minimal, offscreen, xcb.\n";
  // Names are compared whole, without what follows a colon: "xc" is unknown although "xcb" is
  // listed, while "xcb:nograb" counts as xcb. A listed name other than xcb, such as "minimal", is
  // only said not to have started.
  const CasPlateforme cas[] = {
      {"", "QT_QPA_PLATFORM", "", "", "no X display (DISPLAY is not set)"},
      {"xcb", "QT_QPA_PLATFORM", "", "wayland-0", "no X display (DISPLAY is not set)"},
      {"", "QT_QPA_PLATFORM", ":77", "", "cannot connect to the X display \":77\""},
      {"xcb:nograb", "QT_QPA_PLATFORM", ":5", "", "cannot connect to the X display \":5\""},
      {"bogus", "QT_QPA_PLATFORM", ":0", "",
       "there is no display platform \"bogus\" (QT_QPA_PLATFORM); there are minimal, offscreen, "
       "xcb"},
      {"xc", "-platform", ":0", "",
       "there is no display platform \"xc\" (-platform); there are minimal, offscreen, xcb"},
      {"minimal", "QT_QPA_PLATFORM", ":0", "", "the display platform \"minimal\" did not start"},
  };
  for (const CasPlateforme& c : cas) {
    SCOPED_TRACE(c.plateforme);
    const std::string ligne = CauseSansFenetre(c.plateforme, c.origine, c.display, c.wayland, qt);
    EXPECT_EQ(ligne, std::string("cannot open the window: ") + c.attendu);
    EXPECT_EQ(ligne.find('\n'), std::string::npos);
  }
  // Another fatal error of the start is told by Qt's first line.
  EXPECT_EQ(CauseSansFenetre("", "QT_QPA_PLATFORM", ":0", "", "No fonts found\nat all"),
            "cannot open the window: No fonts found");
  // Without Qt's list the platform is still named.
  EXPECT_EQ(CauseSansFenetre("bogus", "QT_QPA_PLATFORM", ":0", "", ""),
            "cannot open the window: the display platform \"bogus\" did not start");
}

}  // namespace
}  // namespace tabrelle
