/*
 * Sets up the sound sources and clips for the music, the effects, the crowd, the backboard and the
 * splash. Each function adds sources to a node and stores them, with their clips, in the component
 * that will play them. Nothing is played here; the one thing stopped is the menu music, when the
 * splash node starts.
 */
#include "content/Sounds.h"

#include "core/ControllerScript.h"
#include "core/SoundManager.h"
#include "core/audio/BoardSoundListiner.h"
#include "core/audio/SoundEffectManager.h"
#include "engine/Assets.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

// The last entry of a list is never drawn, so the first is repeated there.
std::vector<SoundClip> drawList(std::initializer_list<std::string_view> names) {
    // The three basket sounds become four entries, 1, 2, 3, 1, of which a draw reaches the first
    // three. The list of names must not be empty, since front() needs an element.
    std::vector<SoundClip> clips;
    for (const std::string_view name : names) clips.push_back(Assets::sound(name));
    clips.push_back(clips.front());
    return clips;
}

std::vector<SoundClip> basketSounds() {
    return drawList({"sounds/basket1.ogg", "sounds/basket2.ogg", "sounds/basket3.ogg"});
}

AudioSource& addSource(Node& node, std::string_view clip) {
    auto& source = node.add<AudioSource>();
    source.clip = Assets::sound(clip);
    return source;
}

// The source sits on a child node of its own, so the two crowd loops can be told apart by name.
AudioSource& addCrowdLoop(Node& parent, std::string name, std::string_view clip) {
    AudioSource& source = addSource(parent.addChild(std::move(name)), clip);
    source.loops = true;
    return source;
}

// Acts in the start hook, not when the splash is built, and does nothing if there is no sound
// manager yet.
class MusicHush : public Component {
    void onStart() override {
        if (!SoundManager::instance) return;
        SoundManager::instance->bg->stop();
        SoundManager::instance->bg->clip = {};
    }
};

} // namespace

void addSoundManager() {
    Node& node = createNode("SoundManager");
    auto& sound = node.add<SoundManager>();
    sound.menuBg = drawList({"music/courtside.ogg", "music/warmup.ogg"});
    sound.bgmusic = drawList({"music/fastbreak.ogg", "music/overtime.ogg"});
    sound.goalSoundClip = basketSounds();
    sound.Whistle = Assets::sound("sounds/whistle.ogg");
    sound.Throww = Assets::sound("sounds/throw.ogg");
    sound.buttonclick = Assets::sound("sounds/click.ogg");
    sound.entrance = Assets::sound("sounds/entrance.ogg");

    // Music and effects have a source each, so that starting one does not replace the clip of
    // another.
    for (auto* channel : {&sound.bg, &sound.effect_1, &sound.effect_2, &sound.effect_3}) {
        *channel = node.add<AudioSource>();
    }
    sound.bg->loops = true;

    // One second long and not a loop: the round clock starts it every second, and never stops it.
    sound.clockTicks = addSource(node, "sounds/clock.ogg");
}

void addCrowdSounds() {
    Node& node = createNode("SoundEffectManager");
    node.add<AudioSource>();
    auto& crowd = node.add<SoundEffectManager>();
    crowd.goalSoundClip = basketSounds();
    crowd.whistleSoundClip = Assets::sound("sounds/whistle.ogg");
    crowd.playerTackleSound = Assets::sound("sounds/tackle.ogg");
    crowd.QuickModeSoundPlayer = addCrowdLoop(node, "QuickModeSoundPlayer", "sounds/crowd.ogg");
    crowd.InMatchCrowdSoundPlayer = addCrowdLoop(node, "InMatchCrowdSoundPlayer", "sounds/chant.ogg");
}

void addBoardSound(Node& board) {
    // The right side of an assignment is evaluated first, so the source is on the node before the
    // listener.
    board.add<BoardSoundListiner>().sound = addSource(board, "sounds/board.ogg");
}

AudioSource& addSplashSound(Node& splash) {
    splash.add<MusicHush>();
    AudioSource& sting = addSource(splash, "sounds/splash.ogg");
    // With sound off the source is muted but still there, because the caller gets a reference to
    // it in either case.
    if (!ControllerScript::isSoundOn()) sting.volume = 0;
    return sting;
}

} // namespace drovana
