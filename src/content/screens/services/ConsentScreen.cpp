/*
 * Creates the consent form from its catalogue entry and moves the caller's callback into it, so
 * that its buttons can report the answer.
 */
#include "content/screens/services/ConsentScreen.h"

#include "content/screens/services/ConsentForm.h"
#include "content/screens/services/ServiceScreens.h"
#include "engine/scene/Scene.h"

namespace drovana {

void ConsentScreen::showForm(std::function<void(bool accepted)> answer) {
    instantiate(screens::kConsentForm)->get<ConsentForm>()->answer = std::move(answer);
}

} // namespace drovana
