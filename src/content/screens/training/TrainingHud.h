#pragma once

namespace drovana {

class Node;
class TrainingPopUps;

// Builds the coach's line, hints and panels, and returns their root. His buttons must be wired already.
Node& buildTrainingHud(TrainingPopUps& coach);

} // namespace drovana
