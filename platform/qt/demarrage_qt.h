// Starting a Qt front end in a bad environment: a scale factor Qt cannot draw at, no display,
// a display platform that does not exist. Each ends in one line on standard error, never in
// Qt's abort or in a window that never shows.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace tabrelle {

// Why `valeur`, read from the scale variable `variable` (QT_SCALE_FACTOR, or the list of
// QT_SCREEN_SCALE_FACTORS), cannot be used; nothing when it can. At 0 or at a huge factor Qt
// opens no window at all.
std::optional<std::string> EchelleInutilisable(std::string_view variable, std::string_view valeur);

// Before the application exists: drops the scale variables that cannot be used, saying so in
// one line each on `erreurs`, so that the window starts at its normal size.
void AssainitEchelle(std::string_view programme, std::FILE* erreurs);

// Why no window could open, in one line without the program's name: from the platform asked
// for (empty for the default) and where it was asked ("-platform" or "QT_QPA_PLATFORM"), the
// display variables and Qt's own fatal message, which lists the platforms there are.
std::string CauseSansFenetre(std::string_view plateforme, std::string_view origine,
                             std::string_view display, std::string_view wayland,
                             std::string_view messageQt);

// Around the construction of the QApplication: Qt's notices are held back, and a platform that
// cannot start ends the program with one line on standard error and status 1 instead of Qt's
// abort. Fin() (or the destructor) hands the held notices on and puts Qt's handler back.
class GardeDemarrage {
 public:
  GardeDemarrage(std::string_view programme, int argc, char** argv);
  ~GardeDemarrage();
  GardeDemarrage(const GardeDemarrage&) = delete;
  GardeDemarrage& operator=(const GardeDemarrage&) = delete;
  void Fin();

 private:
  bool active_ = true;
};

}  // namespace tabrelle
