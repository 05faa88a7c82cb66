#pragma once

namespace drovana {

class Catalog;

// The pause menu and the round summary.
void addMatchMenus(Catalog& catalog);

} // namespace drovana
