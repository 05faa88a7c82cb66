#pragma once

#include "engine/scene/Node.h"

namespace drovana {

// Tells the player once, with a toast, that the data folder takes no more saves: what is won or bought from
// then on is gone at the next start. It tells them too whenever saved progress could not be read and was set
// aside, once for all the files that one screen sets aside. Both wait until the start-up is over, then show
// on whatever screen is open.
class UnsavedProgressNotice final : public Component {
public:
    static constexpr const char* kText = "Progress is not being saved";
    static constexpr const char* kSetAsideText =
        "Saved progress could not be read. It was kept aside in the data folder.";

private:
    void onFrame() override;
    void tell(const char* text);

    bool isStartedUp = false;
    int toldOfSetAside = 0; // files set aside that the player has been told of
    bool isTold = false;
    Ref<Node> toast;
};

} // namespace drovana
