/*
 * Turns a scene node into an athlete by giving it an animator, a body model, a blob shadow and a
 * dunk component. The animator comes first, because the model's skin and the dunk component are
 * both tied to it. Its states pair the shared clips with the parameter values they belong to, and
 * the design decides which clip stands for a shot.
 */
#include "content/people/Athlete.h"

#include "content/people/Anatomy.h"
#include "content/people/BodyMesh.h"
#include "engine/render/BlobShadow.h"
#include "engine/scene/Node.h"
#include "match/Tags.h"

namespace drovana {
namespace {

constexpr float kActionFade = 0.08F; // seconds

std::vector<Animator::State> animatorStates(bool leapsToShoot) {
    const auto idle = [](float blend, ClipPtr clip) {
        return Animator::State{std::move(clip), {{"IDLE"}, {"idle_blend", blend}}};
    };
    const auto move = [](float blend, ClipPtr clip) {
        return Animator::State{std::move(clip), {{"MOVE"}, {"move_blend", blend}}};
    };
    const auto action = [](float blend, ClipPtr clip) {
        return Animator::State{std::move(clip), {{"action_blend", blend}}, "ACTION", kActionFade};
    };
    const PlayClips& clips = PlayClips::all();
    // Actions 5 and 7 both play this clip, so one choice settles both.
    const ClipPtr& shot = leapsToShoot ? clips.leapingShot : clips.setShot;
    return {
        idle(1, clips.idle),         idle(2, clips.dribble),
        idle(3, clips.lowDribble),   idle(4, clips.guard),
        idle(5, clips.holdBall),     move(1, clips.run),
        move(2, clips.runDribbling), move(3, clips.runShielding),
        action(2, clips.pass),       action(3, clips.dunk),
        action(4, clips.jump),       action(5, shot),
        action(6, clips.sidePass),   action(7, shot),
        action(8, clips.block),
    };
}

} // namespace

Athlete addAthlete(Node& node, const AthleteDesign& design) {
    auto& animator = node.add<Animator>(humanSkeleton(), animatorStates(design.leapsToShoot));
    animator.addSockets();
    // Number 7 with looks 2 starts 0.37 * 9 = 3.33 seconds in. Only the sum counts: number 8 with
    // looks 1 would move in step with him.
    animator.setClipTime(0.37F *
                         static_cast<float>(design.number + design.looks)); // out of step with the others
    node.addChild(names::kBallOnGround).local.position = athlete::kBounceSpot;

    auto& model = node.addChild("Body").add<Model>(athleteMesh(Looks::ofAthlete(design.looks), design.number),
                                                   design.kit);
    model.skin = animator;
    node.add<BlobShadow>();
    return {animator, model, node.add<DunkLeap>(animator)};
}

} // namespace drovana
