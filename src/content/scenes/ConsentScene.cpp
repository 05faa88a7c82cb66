/*
 * Covers the backdrop layer with a plain plate and adds the app-tracking component, the scene's
 * only other content.
 */
#include "content/kit/Builder.h"
#include "content/scenes/Scenes.h"
#include "engine/scene/Scene.h"
#include "services/startup/GoogleAppTracking.h"

namespace drovana {

void buildConsentScene() {
    Builder(createNode("Backdrop")).canvas(Layer::Backdrop).plate(theme::flat(theme::kNight, 0));
    createNode("Consent").add<GoogleAppTracking>();
}

} // namespace drovana
