#pragma once

#include <map>
#include <set>
#include <string>

#include "drive/Driver.h"
#include "drive/monkey/MonkeyFolder.h"
#include "drive/monkey/Watchdog.h"

namespace drovana {

// Plays the game at random, with everything that a player, the window and the clock can do to it. After each
// action it has the game looked over, and now and then it makes sure that it can get back to the main menu.
// The same options give the same actions.
class Monkey {
public:
    struct Options {
        std::uint64_t seed = 1;
        MonkeyFolder::Kind folder = MonkeyFolder::Kind::Empty;
        bool showsLog = false;
    };

    explicit Monkey(const Options& options);

    // One action. Throws GameFault, which says what was on the screen.
    void act();

    // The scenes and screens that it has seen.
    const std::set<std::string>& reached() const { return watchdog.reached(); }

    std::int64_t ticks() const { return earlierTicks + driver.ticks(); }

private:
    // What it is like until it next goes home. Only a keen one gets to the end of a competition.
    enum class Mood { Wild, Keen };

    struct Deed {
        const char* name;
        void (Monkey::*perform)();
        float wildWeight;
        float keenWeight;
    };

    const Deed& chooseDeed();
    void goHome();
    void chooseMood();
    std::string describeScreen() const;

    void tapButton();
    void tapAnywhere();
    void tapTwoButtons();
    void drag();
    void moveFinger();
    void moveStick();
    void changeKey();
    void hurryMatch();
    void playProperly();
    void wait();
    void waitLong();
    void jumpClock();
    void resize();
    void loseFocus();
    void minimise();
    void changeConnection();
    void restart();
    void takePicture();

    vec2 anyPoint();
    vec2 likelyPoint();
    void tapAt(vec2 point);

    Whims whims;
    Watchdog watchdog;
    MonkeyFolder folder;
    TempFolder pictures;
    Driver driver;

    Mood mood = Mood::Wild;
    int actionsUntilHome = 0;
    std::int64_t earlierTicks = 0;      // before the last restart
    std::map<std::string, int> presses; // by action
};

} // namespace drovana
