#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace drovana {

// Shows the story or level button that `part` lies in, with a bounce.
inline void presentStoryButton(Node& part, bool isOpen) {
    Button& button = *part.getInParents<Button>();
    button.interactable = isOpen;
    button.node().setActive(true);
    scaleFrom(button.node(), vec3(0), {.duration = 0.5F, .ease = Ease::OutBounce, .inRealTime = true});
}

} // namespace drovana
