#pragma once

namespace drovana {

class Catalog;
class CutManager;

// The shows that the arena's CutManager plays.
void addCutSceneTemplates(Catalog& catalog);

// Gives it the materials and skin tones that it dresses a celebration's cast in.
void dressCutScenes(CutManager& manager);

} // namespace drovana
