/*
 * Turns the state of the game and its visible interface into JSON for scripts. The match and
 * shooting parts are null when their mode is not running, so the keys stay the same in every
 * scene.
 */
#include "drive/Report.h"

#include <array>

#include "drive/MatchReport.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "shooting/Hud_Shooting.h"
#include "shooting/Manager_Shooting.h"

namespace drovana {
namespace {

Json toPixels(const Rect& rect) {
    // The corners are rounded rather than the size, so that touching rectangles still touch. Edges
    // at 10.4 and 20.6 become 10 and 21, a width of 11, although the exact width is 10.2.
    const ivec2 corner = glm::round(rect.min);
    const ivec2 size = ivec2(glm::round(rect.max)) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

Json reportShooting() {
    // In the order of the enum.
    constexpr std::array kStates{"OFF", "IDLE_BALL", "SHOOTING", "SHOOT", "MOVING", "SCORED"};

    const Manager_Shooting* game = Manager_Shooting::instance.get();
    if (!game) return nullptr;
    return {{"state", kStates[static_cast<int>(game->state)]},
            {"meter", toJson(game->hud->offsetSlider->value())},
            {"score", game->Score},
            {"lives", game->life}};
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
    // JSON has no infinity or NaN, so these become null. Going through text keeps 0.1F as 0.1,
    // where widening it to double would show 0.10000000149.
    return std::isfinite(value) ? Json::parse(toText(value)) : Json();
}

} // namespace drovana
