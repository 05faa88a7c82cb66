/*
 * Declares the functions that build the scenes, one for each.
 */
#pragma once

namespace drovana {

void buildConsentScene();
void buildServicesScene();
void buildMenuScene();
void buildStartScene();
void buildArenaScene();
void buildShootingScene();

} // namespace drovana
