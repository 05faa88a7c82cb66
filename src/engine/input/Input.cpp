#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <SDL_keyboard.h>

namespace drovana {

std::optional<Key> keyNamed(std::string_view name) {
    switch (SDL_GetScancodeFromName(std::string(name).c_str())) {
        case SDL_SCANCODE_UNKNOWN: return std::nullopt;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_Z: return Key::Z;
        case SDL_SCANCODE_X: return Key::X;
        case SDL_SCANCODE_C: return Key::C;
        case SDL_SCANCODE_I: return Key::I;
        case SDL_SCANCODE_O: return Key::O;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return Key::Other;
    }
}

Rect Input::stage() {
    constexpr float kNarrowest = 4.0F / 3;
    const vec2 screen = glm::max(current().screen, ivec2(1));
    const float height = std::min(screen.y, std::max(1.0F, std::round(screen.x / kNarrowest)));
    return Rect::at({0, std::floor((screen.y - height) / 2)}, {screen.x, height});
}

bool Input::touchBegan() {
    return std::ranges::any_of(touches(),
                               [](const Touch& touch) { return touch.phase == Touch::Phase::Down; });
}

vec2 Input::axes() {
    if (current().stick != vec2(0)) return current().stick;
    const auto either = [](Key a, Key b) { return isHeld(a) || isHeld(b) ? 1.0F : 0.0F; };
    return {either(Key::Right, Key::D) - either(Key::Left, Key::A),
            either(Key::Up, Key::W) - either(Key::Down, Key::S)};
}

void Input::releaseAll() {
    std::vector<Touch> mayBeDown = fingersDown;
    mayBeDown.insert(mayBeDown.end(), queuedTouches.begin(), queuedTouches.end());
    for (const Touch& touch : mayBeDown) report({touch.finger, Touch::Phase::Cancel, touch.position});
    for (std::size_t key = 0; key < held.size(); ++key) report(static_cast<Key>(key), false);
}

// A key changes once a tick at most, and what comes after waits for the next, so that a tap whose down and up
// came between the same two ticks is held for one tick and lets go at the next.
void Input::beginTick() {
    tickTouches.clear();
    pressed.reset();
    released.reset();
    for (const Touch& touch : queuedTouches) apply(touch);
    queuedTouches.clear();

    KeySet changed;
    for (const KeyChange& change : std::exchange(queuedKeys, {})) {
        const std::size_t key = index(change.key);
        if (changed[key]) {
            queuedKeys.push_back(change);
        } else {
            changed[key] = apply(change);
        }
    }
}

// Drops what makes no sense, so that every finger is seen to go down once, move and come up once.
void Input::apply(const Touch& touch) {
    const auto finger = std::ranges::find(fingersDown, touch.finger, &Touch::finger);
    const bool isDown = finger != fingersDown.end();
    if (isDown == (touch.phase == Touch::Phase::Down)) return;

    tickTouches.push_back(touch);
    if (!isDown) {
        fingersDown.push_back(touch);
    } else if (touch.phase == Touch::Phase::Move) {
        *finger = touch;
    } else {
        fingersDown.erase(finger);
    }
}

// False for a change to what the key already is, which it drops.
bool Input::apply(const KeyChange& change) {
    const std::size_t key = index(change.key);
    if (held[key] == change.down) return false;
    held[key] = change.down;
    (change.down ? pressed : released).set(key);
    return true;
}

} // namespace drovana
