#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "platform/Current.h"

namespace drovana {

enum class Key { Left, Right, Up, Down, W, A, S, D, Space, Z, X, C, I, O, Escape, Other, kCount };

// By SDL's name for it; nothing for a name that is no key.
std::optional<Key> keyNamed(std::string_view name);

struct Touch {
    enum class Phase { Down, Move, Up, Cancel }; // Cancel lifts a finger without clicking anything

    int finger = 0;
    Phase phase = Phase::Down;
    vec2 position{0}; // pixels from the top left
};

// Fingers and keys. What the window or a script reports is queued, and takes effect at the start of the
// next tick. The mouse is a finger. A key changes once a tick at most: one that goes down and up between two
// ticks is held for the first of them, pressed there and released at the start of the next, so no tap is
// lost.
class Input : public Current<Input> {
public:
    explicit Input(ivec2 screenSize) : screen(screenSize) {}

    static bool isHeld(Key key) { return current().held[index(key)]; }
    static bool wasPressed(Key key) { return current().pressed[index(key)]; }
    static bool wasReleased(Key key) { return current().released[index(key)]; }
    static bool isAnyKeyDown() { return current().held.any() || current().pressed.any(); }

    // What the fingers did in this tick, in order.
    static const std::vector<Touch>& touches() { return current().tickTouches; }
    static bool touchBegan();

    // The fingers that are down, each with the last thing that it did, the earliest first.
    static const std::vector<Touch>& fingers() { return current().fingersDown; }

    // The axes "Horizontal" (x) and "Vertical" (y), from -1 to 1, right and up positive: the on-screen
    // stick, or the arrow keys and WASD while that is at rest.
    static vec2 axes();

    // Pixels.
    static ivec2 screenSize() { return current().screen; }

    // The pixels that the game shows in: the whole screen, unless that is narrower than 4:3, which keeps a
    // 4:3 band across its middle with bars above and below, so that the court and the buttons keep their
    // shape.
    static Rect stage();

    void report(const Touch& touch) { queuedTouches.push_back(touch); }
    void report(Key key, bool down) { queuedKeys.push_back({key, down}); }
    void resize(ivec2 screenSize) { screen = screenSize; }
    void setStick(vec2 deflection) { stick = deflection; }

    // Lifts every finger and key, as when the window loses focus.
    void releaseAll();

    void beginTick();

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    using KeySet = std::bitset<static_cast<std::size_t>(Key::kCount)>;

    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }

    void apply(const Touch& touch);
    bool apply(const KeyChange& change);

    std::vector<Touch> queuedTouches;
    std::vector<KeyChange> queuedKeys;
    std::vector<Touch> tickTouches;
    std::vector<Touch> fingersDown;
    KeySet held;
    KeySet pressed;
    KeySet released;
    vec2 stick{0};
    ivec2 screen;
};

} // namespace drovana
