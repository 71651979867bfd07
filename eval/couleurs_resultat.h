// The result's colours, blue byte highest: the evaluation picks one after every key.
#pragma once

#include <cstdint>

namespace tabrelle {

inline constexpr std::uint32_t CouleurResultat = 0x400000;  // the result of "="
inline constexpr std::uint32_t CouleurPartiel = 0x000080;   // an intermediate result
inline constexpr std::uint32_t CouleurValeur = 0xFF0000;    // the number being typed

}  // namespace tabrelle
