#pragma once

// The ten challenges of the ladder.

namespace drovana {

class Catalog;

// The lanes and the shooting spots.
void addChallengeAreas(Catalog& catalog);

// Makes the ladder's catalogue, which outlives the scene, unless there is one already.
void addChallengeCatalogue();

} // namespace drovana
