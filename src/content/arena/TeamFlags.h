#pragma once

namespace drovana {

class Node;

// Both teams' flags: painted beside the court, waved in the crowd and hung from the roof.
void addTeamFlags(Node& scenery, bool hasVisitors);

} // namespace drovana
