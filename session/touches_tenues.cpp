/*
 * Pairs each press with its release through two stores keyed by the physical key: Appui files the
 * key in one of them, and Lacher looks among the shortcuts first, then among the held keys,
 * removing what it finds.
 */
#include "session/touches_tenues.h"

namespace tabrelle {

std::optional<confort::Action> TouchesTenues::Appui(const std::string& cle,
                                                    const std::optional<CodeTouche>& code,
                                                    bool aideOuverte) {
  if (!code) return std::nullopt;
  const auto action = confort::RaccourciConfort(code->KeyCode, code->Shift);
  if (action && !(aideOuverte && (code->Shift & BitCtrl) == 0)) {
    // Forgets what an earlier press typed, so this press's release cannot replay it.
    enfoncees_.erase(cle);
    raccourcis_.insert(cle);
    return action;
  }
  enfoncees_[cle] = *code;
  return std::nullopt;
}

std::optional<CodeTouche> TouchesTenues::Lacher(const std::string& cle,
                                                const std::optional<CodeTouche>& code) {
  if (raccourcis_.erase(cle) > 0) return std::nullopt;
  if (const auto p = enfoncees_.find(cle); p != enfoncees_.end()) {
    const CodeTouche appuyee = p->second;
    enfoncees_.erase(p);
    return appuyee;
  }
  return code;
}

}  // namespace tabrelle
