#include "drive/Report.h"

#include "drive/MatchReport.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"

namespace drovana {
namespace {

Json toPixels(const Rect& rect) {
    const ivec2 corner = glm::round(rect.min);
    const ivec2 size = ivec2(glm::round(rect.max)) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

Json reportShooting() {
    return nullptr; // TODO(wire): the shooting game's state
}

} // namespace

Json reportState(const Driver& driver) {
    return {{"tick", driver.ticks()},      {"scene", sceneName()},   {"timeScale", toJson(Time::scale())},
            {"screens", driver.screens()}, {"match", reportMatch()}, {"shooting", reportShooting()}};
}

Json reportInterface(const Driver& driver) {
    Json buttons = Json::array();
    for (const auto& button : driver.buttons()) {
        buttons.push_back({{"name", button.name},
                           {"action", button.action},
                           {"label", button.label},
                           {"rect", toPixels(button.rect)}});
    }
    Json texts = Json::array();
    for (const auto& text : driver.texts())
        texts.push_back({{"text", text.text}, {"rect", toPixels(text.rect)}});
    return {{"buttons", buttons}, {"texts", texts}};
}

Json toJson(float value) {
    return std::isfinite(value) ? Json::parse(toText(value)) : Json();
}

} // namespace drovana
