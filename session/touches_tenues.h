// The keyboard as a pupil uses it, the same in every front end: a key held down acts once, when
// it is let go, as what it typed when pressed (letting go of Shift or Ctrl first does not change
// it); the window's own shortcuts act on the press, and their release is theirs too; a release
// without its press (the press went to another window) acts as it is.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/toolkit.h"
#include "ui/confort.h"

namespace tabrelle {

class TouchesTenues {
 public:
  // A key pressed: `cle` names the physical key, `code` what it types now (none when the front
  // end cannot tell). Returns the shortcut that acts now, if the key is one. While the help is
  // shown, every key but Shift closes it: a shortcut typed without Ctrl (F) is then such a key.
  std::optional<confort::Action> Appui(const std::string& cle,
                                       const std::optional<CodeTouche>& code, bool aideOuverte);
  // The same key let go: what it acts as, none when its release is a shortcut's or nothing is
  // known of it.
  std::optional<CodeTouche> Lacher(const std::string& cle, const std::optional<CodeTouche>& code);

 private:
  std::map<std::string, CodeTouche> enfoncees_;  // each key held down, as it was pressed
  std::set<std::string> raccourcis_;             // keys whose release belongs to a shortcut
};

}  // namespace tabrelle
