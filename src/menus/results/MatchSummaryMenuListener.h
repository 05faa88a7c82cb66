#pragma once

#include "engine/scene/Component.h"

namespace drovana {

// One piece of a plain result screen: a flag, a verdict or a button, as its node's name says.
class MatchSummaryMenuListener final : public Component {
public:
    void OnClick();

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace drovana
