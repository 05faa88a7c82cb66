#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace drovana {

class Label;

// The trophy of a won knockout, league or world cup. Opening it pays the running mode's prize.
class VictoryMenuListener final : public Component {
public:
    Ref<Label> text;
    Ref<Label> winningPrize;

    // Opens the screen. `storeFinishedRun` writes the preferences which keep the run from being won again;
    // they reach the disk together with the prize, so that it is neither lost nor paid twice.
    static void award(const std::function<void()>& storeFinishedRun);

    void Destroy();

private:
    void onCreate() override;

    void present(const char* title, int prize);
};

} // namespace drovana
