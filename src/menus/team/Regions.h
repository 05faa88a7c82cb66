#pragma once

#include <array>

namespace drovana {

// The keys of the team tables, in the order of the quick match's draw.
inline constexpr std::array kRegionKeys{"America", "Africa", "Asia",   "Europe",
                                        "Oceania", "League", "League2"};

} // namespace drovana
