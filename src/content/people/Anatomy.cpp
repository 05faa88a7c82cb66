#include "content/people/Anatomy.h"

#include "match/Tags.h"

namespace drovana {
namespace {

constexpr float kAnkleHeight = 0.1F;

void addLimbs(Skeleton& skeleton, BodySide side) {
    const auto add = [&](int parent, vec3 joint) { skeleton.bones.push_back({parent, onSide(side, joint)}); };
    add(bone::Chest, {0.04F, 1.58F, 0});
    add(bone::of(side, bone::Collar), {0.225F, 1.57F, 0});
    add(bone::of(side, bone::UpperArm), {0.225F, 1.24F, 0});
    add(bone::of(side, bone::ForeArm), {0.225F, 0.95F, 0});
    add(bone::of(side, bone::Hand), {0.225F, 0.84F, 0});
    add(bone::Hips, {0.1F, 1.03F, 0});
    add(bone::of(side, bone::Thigh), {0.1F, 0.56F, 0});
    add(bone::of(side, bone::Shin), {0.1F, kAnkleHeight, 0});
}

Skeleton buildSkeleton() {
    Skeleton skeleton;
    skeleton.bones = {{-1, {0, 1.06F, 0}},
                      {bone::Hips, {0, 1.18F, 0}},
                      {bone::Spine, {0, 1.36F, 0}},
                      {bone::Chest, {0, 1.71F, 0}}};
    addLimbs(skeleton, BodySide::Right);
    addLimbs(skeleton, BodySide::Left);
    skeleton.sockets = {
        {names::kBlockingArm, bone::of(BodySide::Left, bone::ForeArm), {0, -0.24F, 0}},
        {names::kPassingHand, bone::of(BodySide::Right, bone::Hand), vec3(0)},
        {names::kHeadTop, bone::Head, {0, 0.3F, 0}},
        {names::kLeftSole, bone::of(BodySide::Left, bone::Foot), {0, -kAnkleHeight, 0}},
        {names::kRightSole, bone::of(BodySide::Right, bone::Foot), {0, -kAnkleHeight, 0}},
        {names::kBallInHand, bone::of(BodySide::Right, bone::Hand), {-kBallOffPalm, -kBallAlongHand, 0}},
        {names::kBallInLeftHand, bone::of(BodySide::Left, bone::Hand), {kBallOffPalm, -kBallAlongHand, 0}},
    };
    return skeleton;
}

} // namespace

const SkeletonPtr& humanSkeleton() {
    static const SkeletonPtr skeleton = std::make_shared<Skeleton>(buildSkeleton());
    return skeleton;
}

} // namespace drovana
