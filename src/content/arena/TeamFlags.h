#pragma once

namespace drovana {

class Node;

// The node that holds the flags hung from the roof and the names above them, which a scene may move.
inline constexpr const char* kRoofFlags = "Roof flags";

// Both teams' flags: painted beside the court, waved in the crowd and hung from the roof.
void addTeamFlags(Node& scenery, bool hasVisitors);

} // namespace drovana
