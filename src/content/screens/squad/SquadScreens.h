#pragma once

namespace drovana {

class Catalog;

// The line-up with its substitutes and skills panels.
void addLineUpScreen(Catalog& catalog);

void addTeamUpgradeScreen(Catalog& catalog);

} // namespace drovana
