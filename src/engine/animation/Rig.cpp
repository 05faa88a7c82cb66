/*
 * Keeps a list of weighted clip layers and works out bone poses from them on demand. advance()
 * steps the layers' times, measures how fast the node moves forward, carries the fade on, poses
 * the socket bones and finally raises the cues that the leading clip passed. PostureMix blends the
 * layers and, within each clip, the two takes whose paces lie around the measured one. fadeTo()
 * only rearranges the layers; the sockets follow when advance() or setClipTime() next poses them.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace drovana {
namespace {

constexpr float kPaceResponse = 20;  // per second
constexpr float kTeleportSpeed = 30; // units a second: anything faster was put there, and did not run
constexpr float kNegligibleWeight = 0.01F;

// A weighted sum of postures, for some of the bones.
class PostureMix {
public:
    explicit PostureMix(const std::vector<int>& bones) : bones(bones) {
        // A Posture starts with unturned bones, which would count as one more posture in the sum,
        // so the turns are zeroed first.
        for (const int bone : bones) sum.turns[bone] = quat(0, 0, 0, 0);
    }

    void add(const Clip& clip, float time, float pace, float weight) {
        const auto& takes = clip.takes;
        std::size_t slower = 0;
        while (slower + 1 < takes.size() && takes[slower + 1].pace <= pace) ++slower;

        float fasterShare = 0;
        if (slower + 1 < takes.size()) {
            // Takes must be in order of rising pace. With takes at 0, 2 and 6 and a pace of 3, the
            // take at 2 gets 0.75 and the one at 6 gets 0.25. A pace below the first take's uses
            // that take alone.
            fasterShare =
                std::max(0.0F, pace - takes[slower].pace) / (takes[slower + 1].pace - takes[slower].pace);
            add(takes[slower + 1], time / clip.length, weight * fasterShare);
        }
        add(takes[slower], time / clip.length, weight * (1 - fasterShare));
    }

    vec3 root() const { return sum.root / total; }
    quat turn(int bone) const { return glm::normalize(sum.turns[bone]); }

private:
    void add(const Clip::Take& take, float progress, float weight) {
        const float place = progress * static_cast<float>(take.frames.size() - 1);
        // A take needs at least two frames. At the end of 31 frames `place` is 30, but `frame`
        // stops at 29 with a next share of 1, so `frame + 1` stays in range.
        const auto frame = std::min(static_cast<std::size_t>(place), take.frames.size() - 2);
        const float nextShare = place - static_cast<float>(frame);
        add(take.frames[frame], weight * (1 - nextShare));
        add(take.frames[frame + 1], weight * nextShare);
    }

    void add(const Posture& posture, float weight) {
        if (weight < kNegligibleWeight) return;
        total += weight;
        sum.root += posture.root * weight;
        for (const int bone : bones) {
            const quat& turn = posture.turns[bone];
            // A quaternion and its negative are the same turn, so each is added with the sign that
            // agrees with the sum; otherwise two similar turns could cancel out.
            sum.turns[bone] += turn * std::copysign(weight, glm::dot(sum.turns[bone], turn));
        }
    }

    const std::vector<int>& bones;
    Posture sum;
    float total = 0;
};

float timeWithin(const Clip& clip, float time) {
    if (time < clip.length) return time;
    return clip.loops ? std::fmod(time, clip.length) : clip.length;
}

} // namespace

void Rig::addSockets() {
    for (const Skeleton::Socket& socket : skeleton->sockets) {
        socketNodes.emplace_back(node().addChild(socket.name));
        // The ancestors are needed too, because poseBones() builds each bone on its parent's pose.
        for (int bone = socket.bone; bone >= 0; bone = skeleton->bones[bone].parent)
            socketBones.push_back(bone);
    }
    // Parents have lower indices than their children, so sorting puts them first, and ancestors
    // shared by several sockets are posed once.
    std::sort(socketBones.begin(), socketBones.end());
    socketBones.erase(std::unique(socketBones.begin(), socketBones.end()), socketBones.end());
    moveSockets();
}

void Rig::bindEvent(std::string event, std::function<void()> handler) {
    bindings.push_back({std::move(event), std::move(handler)});
}

void Rig::setClipTime(float seconds) {
    if (layers.empty()) return;
    layers.back().time = timeWithin(*layers.back().clip, seconds);
    moveSockets();
}

void Rig::boneMatrices(std::vector<glm::mat4>& matrices) const {
    std::vector<int> bones(skeleton->bones.size());
    std::iota(bones.begin(), bones.end(), 0);
    BonePoses poses;
    poseBones(bones, poses);

    matrices.resize(bones.size());
    for (const int bone : bones) {
        matrices[bone] = glm::mat4_cast(poses[bone].rotation);
        // Takes the joint off before turning, since vertices are in the figure's space. No bone is
        // turned in the modelled pose, so there is no rotation to undo.
        matrices[bone][3] = vec4(poses[bone].toOuter(-skeleton->bones[bone].joint), 1);
    }
}

void Rig::fadeTo(ClipPtr clip, float seconds) {
    Layer next{std::move(clip)};
    if (next.clip->loops) {
        if (leadingClip() && leadingClip()->loops) next.time = timeWithin(*next.clip, clipTime());
        const auto fading = std::find_if(layers.begin(), layers.end(),
                                         [&](const Layer& layer) { return layer.clip == next.clip; });
        // A loop that is still fading out returns with its own time and weight, so it neither
        // jumps nor appears twice. Other clips start at zero in a new layer.
        if (fading != layers.end()) {
            next = *fading;
            layers.erase(fading);
        }
    }
    if (seconds <= 0) layers.clear();
    // A lone layer has nothing to fade from and must carry the full weight. advanceFade() skips
    // it, so a fade length of zero is never divided by.
    if (layers.empty()) next.weight = 1;
    layers.push_back(std::move(next));
    fadeLength = seconds;
}

void Rig::advance(float speed) {
    // measurePace() divides by the delta, so a tick without game time must stop here.
    if (layers.empty() || Time::delta() <= 0) return;
    // Handlers run last and may start another clip, which changes `layers`; the copied pointer and
    // the time before the step still describe the clip whose cues are raised.
    const ClipPtr clip = layers.back().clip;
    const float from = clipTime();
    const float step = Time::delta() * speed;

    for (Layer& layer : layers) layer.time = timeWithin(*layer.clip, layer.time + step);
    measurePace();
    advanceFade();
    moveSockets();

    if (from < clip->length) raiseCues(*clip, from, from + step);
    // The second window catches cues after the wrap: from 0.9 with a step of 0.2 in a loop of 1
    // second, the windows are 0.9 to 1.1 and -0.1 to 0.1.
    if (clip->loops) raiseCues(*clip, from - clip->length, from + step - clip->length);
}

bool Rig::hasClipEnded() const {
    return leadingClip() && clipTime() >= leadingClip()->length;
}

void Rig::measurePace() {
    const Pose pose = node().pose();
    // The last position lies behind a node that moved forward, at negative z in its own space,
    // hence the minus. Moving 0.1 forward in 0.02 seconds gives 5, and moving backward gives a
    // negative speed.
    const float speed = -pose.toInner(lastPosition).z / Time::delta();
    lastPosition = pose.position;
    // After a jump the pace stays as it was, while the position is already updated for the next
    // tick. The cap of 1 keeps long ticks from overshooting.
    if (std::abs(speed) < kTeleportSpeed)
        pace += (speed - pace) * std::min(1.0F, kPaceResponse * Time::delta());
    if (std::abs(pace) < kNegligibleWeight) pace = 0;
}

void Rig::advanceFade() {
    if (layers.size() == 1) return;
    const float others = 1 - layers.back().weight;
    const float remaining = others - Time::delta() / fadeLength;
    if (remaining < kNegligibleWeight) {
        layers.erase(layers.begin(), layers.end() - 1);
        layers.back().weight = 1;
        return;
    }
    // The older layers shrink in proportion: with weights 0.4 and 0.2, and `remaining` at 0.5,
    // they become 0.33 and 0.17, and the leading one gets 0.5.
    for (Layer& layer : layers) layer.weight *= remaining / others;
    layers.back().weight = 1 - remaining;
    // The range leaves out the leading layer, which may itself still be close to zero.
    layers.erase(std::remove_if(layers.begin(), layers.end() - 1,
                                [](const Layer& layer) { return layer.weight < kNegligibleWeight; }),
                 layers.end() - 1);
}

void Rig::moveSockets() {
    if (socketNodes.empty()) return;
    BonePoses poses;
    poseBones(socketBones, poses);
    for (std::size_t i = 0; i < socketNodes.size(); ++i) {
        const Skeleton::Socket& socket = skeleton->sockets[i];
        Pose& local = socketNodes[i]->local;
        local.position = poses[socket.bone].toOuter(socket.offset);
        local.rotation = poses[socket.bone].rotation;
    }
}

void Rig::raiseCues(const Clip& clip, float from, float to) {
    for (const Clip::Cue& cue : clip.cues) {
        if (cue.time < from || cue.time >= to) continue;
        for (const Binding& binding : bindings) {
            if (binding.event == cue.event) binding.handler();
        }
    }
}

void Rig::poseBones(const std::vector<int>& bones, BonePoses& poses) const {
    if (layers.empty()) {
        for (const int bone : bones) poses[bone].position = skeleton->bones[bone].joint;
        return;
    }
    PostureMix mix(bones);
    for (const Layer& layer : layers) mix.add(*layer.clip, layer.time, pace, layer.weight);

    for (const int index : bones) {
        const Skeleton::Bone& bone = skeleton->bones[index];
        if (bone.parent < 0) {
            poses[index] = {mix.root(), mix.turn(index)};
            continue;
        }
        const Pose& parent = poses[bone.parent];
        // Clips place only the root. Other joints keep their modelled distance from the parent, so
        // blending cannot stretch a limb.
        poses[index].position =
            parent.position + parent.rotation * (bone.joint - skeleton->bones[bone.parent].joint);
        poses[index].rotation = parent.rotation * mix.turn(index);
    }
}

} // namespace drovana
