/*
 * Asks for the gaming services in the chosen environment and loads sceneName once they have
 * started. If they do not start, it logs a warning and the current scene stays.
 */
#include "services/startup/InitializeGamingServices.h"

#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "platform/services/Analytics.h"
#include "services/WhileAlive.h"

namespace drovana {

void InitializeGamingServices::onStart() {
    // The answer may arrive after a scene change, and whileAlive needs this component to exist
    // still.
    node().keepAcrossScenes();
    Analytics::current().startGamingServices(environment,
                                             whileAlive(*this, &InitializeGamingServices::onAnswer));
}

void InitializeGamingServices::onAnswer(bool started) {
    if (!started) {
        Log::warning("Error Initialization Game Services! Reason: the service is not available");
        return;
    }
    Log::info("game services initialize");
    loadScene(sceneName);
}

} // namespace drovana
