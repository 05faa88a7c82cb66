#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace drovana {

// A trail of numbered markers, along which a token hops to the level that the player picks.
class LevelMap final : public Component {
public:
    // Both carry the level's number, which counts from 1.
    Event<int> LevelSelected;
    Event<int> LevelReached;

    std::vector<Ref<Node>> markers; // siblings of the token, each with a child called "Lock"
    Ref<Node> token;
    int openLevels = 1;

    // A selection only raises its event, and the token waits for goToLevel().
    bool isConfirmationEnabled = false;

    // Stores the best stars of a level. One that has any opens the next.
    static void completeLevel(int number, int stars);

    void selectLevel(int number);
    void goToLevel(int number);

private:
    void onCreate() override;

    bool isOpen(int number) const { return number >= 1 && number <= openLevels; }
    vec3 placeOf(int number) const { return markers.at(number - 1)->local.position; }
    Routine hopTo(int number);

    int tokenLevel = 1;
};

} // namespace drovana
