#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/math/Pose.h"

namespace drovana {

// A skeleton that plays clips in game time and fades between them. Subclasses choose the clips.
// Bones are data: a tick works out only those that carry sockets, and the rest wait for a picture.
class Rig : public Skin {
public:
    // Gives this rig's node a child for each socket of the skeleton, which follows its bone from then on.
    void addSockets();

    // Runs the handler whenever the leading clip passes a cue for that event, after the sockets have moved.
    void bindEvent(std::string event, std::function<void()> handler);

    // The clip that is playing or being faded to, or null, and the seconds that it has played.
    const Clip* leadingClip() const { return layers.empty() ? nullptr : layers.back().clip.get(); }
    float clipTime() const { return layers.empty() ? 0 : layers.back().time; }

    // Jumps within the leading clip and passes no cues.
    void setClipTime(float seconds);

    void boneMatrices(std::vector<glm::mat4>& matrices) const override;

protected:
    explicit Rig(SkeletonPtr skeleton) : skeleton(std::move(skeleton)) {}

    // One loop takes over from another at the same time, so loops of one rhythm stay in step.
    void fadeTo(ClipPtr clip, float seconds);

    // Moves the leading clip on by one tick at that speed, with the fade, the sockets and the events.
    void advance(float speed);

    bool hasClipEnded() const;

private:
    struct Layer {
        ClipPtr clip;
        float time = 0;
        float weight = 0; // all the layers' add up to 1
    };

    struct Binding {
        std::string event;
        std::function<void()> handler;
    };

    using BonePoses = std::array<Pose, kMaxBones>;

    void measurePace();
    void advanceFade();
    void moveSockets();
    void raiseCues(const Clip& clip, float from, float to);

    // `bones` rises, and has the parent of each of its bones.
    void poseBones(const std::vector<int>& bones, BonePoses& poses) const;

    SkeletonPtr skeleton;
    std::vector<Layer> layers; // the leading one is last
    float fadeLength = 0;      // seconds

    std::vector<Ref<Node>> socketNodes;
    std::vector<int> socketBones;
    std::vector<Binding> bindings;

    vec3 lastPosition{0};
    float pace = 0; // units a second
};

} // namespace drovana
