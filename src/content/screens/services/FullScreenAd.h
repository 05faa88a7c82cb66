#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace drovana {

class Label;
class Slider;

// An interstitial or a rewarded clip. The world is suspended under it, so the clip moves only when it is told
// how far it has got.
class FullScreenAd : public Component {
public:
    // Which promotion the next ad is built with.
    static inline int turn = 0;
    static inline const PerRun perRun{turn};

    std::function<void()> onClose;

    Ref<Node> rays;
    Ref<Node> exhibit;
    std::vector<Ref<Node>> lines; // come in one after another

    // Of the rewarded clip only.
    Ref<Node> waiting;
    Ref<Label> countdown;
    Ref<Node> earned;
    Ref<Slider> progress;

    void showProgress(float elapsed, float length);
    void closeAd();
};

} // namespace drovana
