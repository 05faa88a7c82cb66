#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace drovana {

// Reports how long this run has lasted: an event after two minutes of real time, then one for every five.
class VoskSessionTimeManager : public Component {
public:
    // Whether the time is checked once a second or in every frame.
    enum class SessionTimeMethods { Coroutine, Update };

    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::Coroutine;
    int maxSessionThreshold = 50; // minutes

    void BeginSession();

private:
    void onCreate() override;

    void setUpThresholds();
    Routine AnalyzeSession();
    void CalculateSession();

    std::vector<int> sessionThresholds; // minutes, ascending
    std::size_t currentThresholdIndex = 0;
    bool startSession = false;
};

} // namespace drovana
