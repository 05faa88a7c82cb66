#pragma once

// The order of the world tour, and which of its continents and countries are open.

#include <array>
#include <string_view>

namespace drovana::worldtour {

// Each is the key of a table of teams, which are its countries.
inline constexpr std::array<std::string_view, 5> kContinents{"America", "Africa", "Oceania", "Asia",
                                                             "Europe"};

// Its place in the tour, or -1.
int indexOf(std::string_view continent);

bool isOpen(std::string_view continent);

// The country after the player's own team is open as soon as his own is, as there is nothing to beat there.
bool isOpen(std::string_view continent, int country);

// The player's own team is no country to beat on the tour.
bool isOwnTeam(std::string_view continent, int country);

// Opens its first country too.
void open(std::string_view continent);
void open(std::string_view continent, int country);

} // namespace drovana::worldtour
