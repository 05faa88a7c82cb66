#pragma once

#include "content/kit/Builder.h"

namespace drovana {

class Catalog;
class TrainingPopUps;

// The two dialogs of the arena, hidden: the one before each challenge, and the one after the last.
void addObjectivePanel(Builder parent, TrainingPopUps& coach);
void addLadderFinishedPanel(Builder parent, TrainingPopUps& coach);

// The menu scene's list of all the challenges.
void addChallengeList(Catalog& catalog);

} // namespace drovana
