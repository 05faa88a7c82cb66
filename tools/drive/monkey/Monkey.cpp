/*
 * Plays the game with random deeds, all drawn from one seeded source. act chooses a deed by the
 * weight that the mood gives it, performs it, lets some ticks pass and has the watchdog look the
 * game over. A fault is thrown on with the screen and its buttons added. Once actionsUntilHome has
 * run out, goHome must find the main menu, and a new mood and count are drawn. Fingers, keys and
 * the stick may stay down from one deed to the next, so deeds that need a clean start call
 * loseFocus.
 */
#include "drive/monkey/Monkey.h"

#include <array>

#include "drive/ScriptedPlayer.h"
#include "drive/monkey/WayHome.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "platform/Log.h"
#include "platform/builtin/ScriptedDevice.h"

namespace drovana {
namespace {

using Phase = Touch::Phase;

// Fingers 0 and 1 tap and drag; the others stay down between actions.
constexpr int kFirstHeldFinger = 2;
constexpr int kFingers = 5;

// goHome sets the first size before it looks for buttons, so that one must stay large enough to
// play at.
constexpr std::array kSizes{ivec2(1280, 720), ivec2(480, 270),  ivec2(1024, 768), ivec2(2520, 1080),
                            ivec2(480, 1200), ivec2(3000, 270), ivec2(1, 1),      ivec2(1280, 720)};
constexpr int kMostPixelsInPicture = 1280 * 720;

constexpr double kHour = 3600; // seconds
// The jumps reach from a minute to more than eleven years ahead, and back by an hour or by about
// six weeks.
constexpr std::array kClockJumps{60.0, kHour, 25 * kHour, -kHour, -1000 * kHour, 100'000 * kHour};

} // namespace

// Members are initialised in the order of the header: the watchdog listens before the driver
// exists, and the folder is prepared before the driver gets its path.
Monkey::Monkey(const Options& options)
    : whims(options.seed),
      watchdog(options.showsLog ? LogListener::Output::Kept : LogListener::Output::Muted),
      folder(options.folder, options.seed),
      driver({.dataFolder = folder.path(), .seed = options.seed}) {
    chooseMood();
}

void Monkey::act() try {
    // A count of 5 allows five deeds, and the sixth call goes home.
    if (--actionsUntilHome < 0) {
        goHome();
    } else {
        const Deed& deed = chooseDeed();
        Log::info("Monkey: {} at{}", deed.name, describeScreen());
        (this->*deed.perform)();
        driver.step(whims.oneOf(std::array{1, 1, 1, 2, 4, 12}));
    }
    // The total over all restarts, not the driver's own count, which starts afresh.
    watchdog.check(ticks());
} catch (const GameFault& fault) {
    std::string buttons;
    for (const SurveyedButton& button : driver.buttons()) buttons += " " + button.action;
    throw GameFault(fmt::format("{}\n  at:{}\n  buttons:{}", fault.what(), describeScreen(), buttons));
}

const Monkey::Deed& Monkey::chooseDeed() {
    // The weights are relative and need not add up to a round sum: a button is tapped in 450 of
    // about 971 wild deeds, but in 600 of about 899 keen ones. The array size must follow the
    // rows, as a spare entry would have neither name nor function.
    static constexpr std::array<Deed, 18> kDeeds{{
        {"tap a button", &Monkey::tapButton, 450, 600},
        {"tap anywhere", &Monkey::tapAnywhere, 80, 10},
        {"tap two buttons", &Monkey::tapTwoButtons, 60, 10},
        {"drag", &Monkey::drag, 40, 10},
        {"move a finger", &Monkey::moveFinger, 90, 10},
        {"move the stick", &Monkey::moveStick, 80, 40},
        {"change a key", &Monkey::changeKey, 80, 20},
        {"hurry the match", &Monkey::hurryMatch, 15, 120},
        {"play properly", &Monkey::playProperly, 3, 6},
        {"wait", &Monkey::wait, 40, 60},
        {"wait long", &Monkey::waitLong, 0.5F, 0.3F},
        {"jump the clock", &Monkey::jumpClock, 4, 2},
        {"resize", &Monkey::resize, 6, 1},
        {"lose focus", &Monkey::loseFocus, 12, 6},
        {"minimise", &Monkey::minimise, 6, 2},
        {"change the connection", &Monkey::changeConnection, 3, 1},
        {"restart", &Monkey::restart, 1.5F, 0.6F},
        {"take a picture", &Monkey::takePicture, 0.2F, 0.2F},
    }};
    return whims.oneOf(kDeeds, mood == Mood::Wild ? &Deed::wildWeight : &Deed::keenWeight);
}

void Monkey::goHome() {
    Log::info("Monkey: go home from{}", describeScreen());
    loseFocus();
    // The last deeds may have left a window of one pixel, where no button can be hit. The step
    // lets the game take in the new size before the search.
    driver.resize(kSizes[0]);
    driver.step();
    if (!findWayHome(driver)) throw GameFault("touches do not lead back to the main menu");
    chooseMood();
}

void Monkey::chooseMood() {
    mood = whims.chance(0.7F) ? Mood::Wild : Mood::Keen;
    // A keen spell may last five times as long, because a competition takes many actions to
    // finish.
    actionsUntilHome = whims.integer(5, mood == Mood::Wild ? 400 : 2000);
}

std::string Monkey::describeScreen() const {
    const ivec2 size = Input::screenSize();
    std::string text =
        fmt::format(" {}, {} x {}, time scale {}:", sceneName(), size.x, size.y, Time::scale());
    for (const std::string& screen : driver.screens()) text += " " + screen;
    return text;
}

// It is curious about what it has seldom pressed.
void Monkey::tapButton() {
    const std::vector<SurveyedButton> buttons = driver.buttons();
    if (buttons.empty()) return wait();
    const auto appeal = [&](const SurveyedButton& button) {
        const auto twins = std::ranges::count(buttons, button.action, &SurveyedButton::action);
        // Twins share one count and split their appeal: a new button has 1, one pressed 8 times
        // has 1/3, and each of four new twins has 1/2.
        const float novelty = 1 / std::sqrt(static_cast<float>((1 + presses[button.action]) * twins));
        // A keen monkey seldom backs out, or it would leave a competition long before its end.
        return mood == Mood::Keen && isRetreat(button) ? novelty / 200 : novelty;
    };
    const SurveyedButton& chosen = whims.oneOf(buttons, appeal);
    ++presses[chosen.action];
    tapAt(chosen.rect.centre());
}

void Monkey::tapAnywhere() {
    tapAt(anyPoint());
}

void Monkey::tapTwoButtons() {
    const std::array points{likelyPoint(), likelyPoint()};
    // Both fingers go down before either is lifted, so the two touches overlap.
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        for (const int finger : {0, 1}) driver.touch({finger, phase, points[finger]});
        driver.step(whims.integer(0, 2));
    }
}

void Monkey::drag() {
    const vec2 from = likelyPoint();
    const vec2 to = anyPoint();
    driver.touch({0, Phase::Down, from});
    // Each move gets a tick of its own: from 100 to 200 the finger passes 110 and 150.
    for (const float share : {0.1F, 0.5F, 1.0F}) {
        driver.step();
        driver.touch({0, Phase::Move, glm::mix(from, to, share)});
    }
    driver.touch({0, Phase::Up, to});
}

void Monkey::moveFinger() {
    const int finger = whims.integer(kFirstHeldFinger, kFingers);
    const auto held = std::ranges::find(Input::fingers(), finger, &Touch::finger);
    // A finger that is not down yet is pressed and left there for later deeds.
    if (held == Input::fingers().end()) return driver.touch({finger, Phase::Down, likelyPoint()});

    // Three of the five entries lift the finger, so that it does not rest on the screen for long.
    const Phase phase = whims.oneOf(std::array{Phase::Up, Phase::Up, Phase::Up, Phase::Move, Phase::Cancel});
    driver.touch({finger, phase, phase == Phase::Move ? anyPoint() : held->position});
}

void Monkey::moveStick() {
    const vec2 deflection{whims.real(-1.5F, 1.5F), whims.real(-1.5F, 1.5F)};
    driver.stick(whims.chance(0.2F) ? vec2(0) : deflection);
}

void Monkey::changeKey() {
    const auto key = static_cast<Key>(whims.integer(0, static_cast<int>(Key::kCount)));
    driver.key(key, true);
    driver.step(whims.integer(0, 3));
    // One key in five stays down into the following deeds.
    if (whims.chance(0.8F)) driver.key(key, false);
}

// With the debug keys, which move the clock on and hand the user a lead.
void Monkey::hurryMatch() {
    const Key key = whims.chance(mood == Mood::Keen ? 0.3F : 0.1F) ? Key::O : Key::I;
    // The first release matters when changeKey has left this key down: without it the press would
    // be no change.
    for (const bool down : {false, true, false}) driver.key(key, down);
}

void Monkey::playProperly() {
    // Without a stick on the screen there is nothing to play, and the deed passes without effect.
    if (!surveyStick()) return;
    loseFocus();
    ScriptedPlayer(driver, whims.integer(0, 1000))
        .playUntil([] { return !surveyStick(); }, whims.real(1, 12));
}

void Monkey::wait() {
    driver.step(whims.integer(1, Time::kTicksPerSecond));
}

// Long enough, at times, for the game to notice that nobody is playing.
void Monkey::waitLong() {
    loseFocus();
    driver.step(whims.integer(5, 45) * Time::kTicksPerSecond);
}

void Monkey::jumpClock() {
    WallClock::advance(whims.oneOf(kClockJumps));
}

void Monkey::resize() {
    driver.resize(whims.oneOf(kSizes));
}

void Monkey::loseFocus() {
    driver.stick(vec2(0));
    Input::current().releaseAll();
}

void Monkey::minimise() {
    loseFocus();
    World::current().suspend();
    // The clock moves on while the world is suspended, so up to an hour has gone by when it
    // resumes.
    WallClock::advance(whims.real(0, kHour));
    World::current().resume();
}

void Monkey::changeConnection() {
    // The cast throws std::bad_cast if the current device is not the scripted one.
    dynamic_cast<ScriptedDevice&>(Device::current()).online = whims.chance(0.7F);
}

void Monkey::restart() {
    // Must come before the restart, which sets the driver's count back.
    earlierTicks += driver.ticks();
    // The folder may only be changed while the game is closed, so the driver calls this in the
    // middle of its restart.
    driver.restart([this] { folder.prepareForStart(); });
    watchdog.restarted();
}

void Monkey::takePicture() {
    const ivec2 size = Input::screenSize();
    // 3000 x 270 is 810,000 pixels and passes, while 2520 x 1080 is over 2.7 million and is
    // skipped. Each picture overwrites the one before.
    if (size.x * size.y <= kMostPixelsInPicture) driver.picture(pictures.path() / "monkey.png");
}

// A dragged mouse can leave the window.
vec2 Monkey::anyPoint() {
    // At a width of 1280, x runs from -64 to 1344.
    return vec2(Input::screenSize()) * vec2{whims.real(-0.05F, 1.05F), whims.real(-0.05F, 1.05F)};
}

vec2 Monkey::likelyPoint() {
    const std::vector<SurveyedButton> buttons = driver.buttons();
    return buttons.empty() || whims.chance(0.1F) ? anyPoint() : whims.oneOf(buttons).rect.centre();
}

void Monkey::tapAt(vec2 point) {
    driver.touch({0, Phase::Down, point});
    // With no step in between, the press and the release reach the game in the same tick.
    driver.step(whims.integer(0, 3));
    driver.touch({0, Phase::Up, point});
}

} // namespace drovana
