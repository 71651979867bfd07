// The lines the runner prints: one JSON object on one line each.
#pragma once

#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "session/session.h"

namespace tabrelle {

// `dump`: the calculator's state.
std::string EtatJson(const Calculatrice& calc);

// `session`: what the session shows around the calculator, with `annonces`, what its last
// action said.
std::string SessionJson(const Session& session, const std::vector<Texte>& annonces);

// `exact`: the exact counterpart of the value the result panel shows.
std::string ExacteJson(const ReponseExacte& reponse);

}  // namespace tabrelle
