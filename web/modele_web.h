// What the page draws, as JSON: the layout once, then the model of the controls after every
// event. Places are in twips of the window's inner area.
#pragma once

#include <string>

#include "core/calculatrice.h"
#include "session/session.h"

namespace tabrelle::web {

std::string DispositionJson();
// The calculator's controls, then what the session shows around them after the action that
// returned `rendu`: what to say, the hint, the clipboard's new text, the history while shown.
std::string ModeleJson(const Session& session, const Rendu& rendu = {});

}  // namespace tabrelle::web
