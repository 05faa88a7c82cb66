#pragma once

namespace drovana {

class Catalog;
class Hud_Shooting;
class Node;

// The meter makes way while the slow camera shows.
Hud_Shooting& buildShootingHud(Node& slowCamera);

void addShootingEndScreen(Catalog& catalog);

} // namespace drovana
