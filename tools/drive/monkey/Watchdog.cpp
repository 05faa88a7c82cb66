#include "drive/monkey/Watchdog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "core/BasketBallConstants.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "match/InGameState.h"
#include "match/Sphere.h"
#include "match/Tags.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

constexpr int kLongestFreeze = 5; // seconds
constexpr int kLongestStall = 60; // seconds
constexpr std::size_t kMostNodes = 10'000;
constexpr int kSmallestWindow = 100; // pixels across

constexpr std::array kComplaints{"There is no template", "There is no animation clip",
                                 "A scene that does not exist", "The preference "};

// These only cover what lies under them for a while.
constexpr std::array<std::string_view, 1> kCovers{"Menu_Loading"};

// A window of a few pixels shows no button that a player could touch to go on.
bool showsButtons() {
    const ivec2 window = Input::screenSize();
    return std::min(window.x, window.y) >= kSmallestWindow;
}

void require(bool holds, const std::string& fault) {
    if (!holds) throw GameFault(fault);
}

} // namespace

bool Watchdog::Spell::outlasts(bool isSo, std::int64_t tick, int seconds) {
    if (!isSo || !since || *since > tick) since = isSo ? std::optional(tick) : std::nullopt;
    return since && tick - *since > std::int64_t{seconds} * Time::kTicksPerSecond;
}

Watchdog::Watchdog(LogListener::Output output)
    : listener([this](const std::string& line) { hear(line); }, output) {}

void Watchdog::hear(const std::string& line) {
    if (line.starts_with("Fatal")) fmt::print(stderr, "{}\n", line);
    if (std::ranges::any_of(kComplaints, [&](const char* start) { return line.starts_with(start); }))
        complaint = line;
}

void Watchdog::check(std::int64_t tick) {
    names.insert(sceneName());
    require(complaint.empty(), complaint);
    checkCoins();
    require(World::current().nodes().size() < kMostNodes, "objects are piling up");
    checkScreens(tick);
    checkMatch(tick);
}

// A spoilt file may hold negative coins, but the game must neither use them nor store any of its own.
void Watchdog::checkCoins() {
    const int stored = Preferences::getInt("COINS_KEY");
    if (!coinsAtStart) coinsAtStart = stored;
    require(BasketBallConstants::getCoins() >= 0 && (stored >= 0 || stored == *coinsAtStart),
            "the coins are negative");
}

void Watchdog::checkScreens(std::int64_t tick) {
    std::set<std::string> dialogs;
    int fullScreens = 0;
    bool hasOverlay = false; // such as the time-out that waits for the player's return
    for (const Canvas* canvas : Interface::current().canvases()) {
        const std::string& name = canvas->node().templateName();
        if (name.empty()) continue;
        names.insert(name);
        if (canvas->layer == Layer::Screen && std::ranges::count(kCovers, name) == 0) ++fullScreens;
        if (canvas->layer == Layer::Dialog) require(dialogs.insert(name).second, name + " is open twice");
        hasOverlay |= canvas->layer == Layer::Overlay;
    }
    require(fullScreens <= 1, "two screens are stacked");

    // A finger that rests on a button holds it until it is lifted, and a paused game waits for that click.
    const bool isUnexplained = fullScreens == 0 && dialogs.empty() && !hasOverlay &&
                               !World::current().isSuspended() && Input::fingers().empty() && showsButtons();
    require(!frozen.outlasts(Time::scale() == 0 && isUnexplained, tick, kLongestFreeze), "time stands still");
}

void Watchdog::checkMatch(std::int64_t tick) {
    using enum InGameState::GameState;
    const InGameState* match = findWithTag<InGameState>(tags::kMainCamera);
    const bool runs = match && Time::scale() > 0 && !World::current().isSuspended() && showsButtons();
    const bool isBetweenPlays =
        runs && match->state != PLAYING && match->state != THROW_IN_CHASING && match->state != GAMEOVER;
    require(
        !stalled.outlasts(isBetweenPlays, tick, kLongestStall),
        fmt::format("play does not resume from state {}", static_cast<int>(match ? match->state : PLAYING)));
    require(!match || std::isfinite(glm::length(match->sphere->node().position())), "the ball is nowhere");
}

} // namespace drovana
