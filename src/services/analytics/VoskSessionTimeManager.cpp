/*
 * Sends an analytics event as the run time passes each of a rising list of minutes. A routine
 * waits a second or a frame, compares the time with the next threshold and moves on by one when it
 * is reached. It stops once the list is used up, so the thresholds must be set before the session
 * begins.
 */
#include "services/analytics/VoskSessionTimeManager.h"

#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "platform/services/Analytics.h"
#include "services/analytics/VoskAnalysisManager.h"

namespace drovana {
namespace {

constexpr int kFirstThreshold = 2; // minutes
constexpr int kThresholdStep = 5;  // minutes
constexpr int kSecondsPerMinute = 60;

constexpr const char* kEventNames[] = {"Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes",
                                       "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes",
                                       "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes",
                                       "Session_45_Minutes", "Session_50_Plus"};

void SendAnalytics(std::size_t threshold) {
    const Ref<VoskAnalysisManager> manager = VoskAnalysisManager::Instance;
    // Only a manager that exists and has sending turned off blocks the event. Without a manager it
    // is sent.
    if (manager && !manager->sendAnalytics) return;
    // With the default maximum of 50 the thresholds are 2, 5, 10 and so on to 50, eleven in all,
    // one for each name.
    const bool hasName = threshold < std::size(kEventNames);
    Analytics::clientEvent(hasName ? kEventNames[threshold] : toText(static_cast<int>(threshold)));
}

} // namespace

void VoskSessionTimeManager::onCreate() {
    setUpThresholds();
    BeginSession();
}

void VoskSessionTimeManager::setUpThresholds() {
    sessionThresholds = {kFirstThreshold};
    for (int minutes = kThresholdStep; minutes <= maxSessionThreshold; minutes += kThresholdStep) {
        sessionThresholds.push_back(minutes);
    }
}

void VoskSessionTimeManager::BeginSession() {
    // A second call while the session runs finds the flag set and starts no second routine.
    if (!std::exchange(startSession, true)) run(AnalyzeSession());
}

Routine VoskSessionTimeManager::AnalyzeSession() {
    while (startSession) {
        const Wait pause = sessionTimeMethod == SessionTimeMethods::Update ? nextFrame() : realSeconds(1);
        co_await pause;
        CalculateSession();
    }
}

void VoskSessionTimeManager::CalculateSession() {
    // Run time goes on under a full-screen ad, and a change of the device's clock does not move it.
    const double sessionMinutes = Time::runNow() / kSecondsPerMinute;
    // Tested first because the index is past the end after the last threshold. One check sends at
    // most one event: if the time jumps from 4 to 12 minutes, the 5 and 10 minute events go out in
    // two successive checks.
    if (currentThresholdIndex == sessionThresholds.size()) {
        startSession = false;
    } else if (sessionMinutes >= sessionThresholds[currentThresholdIndex]) {
        SendAnalytics(currentThresholdIndex++);
    }
}

} // namespace drovana
