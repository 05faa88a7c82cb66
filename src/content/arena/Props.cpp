/*
 * Draws the ball and the rings that mark things on the floor. Both work out their size and place
 * at the moment of drawing, from the node's pose, the clock or the camera, and leave the node
 * itself untouched. Colliders and game logic therefore never see the larger ball or the pulse.
 */
#include "content/arena/Props.h"

#include <cmath>

#include "content/arena/Court.h"
#include "core/DataHandler.h"
#include "engine/Assets.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "match/Player.h"
#include "match/Sphere.h"

namespace drovana {
namespace {

Material marking(std::string_view picture, int layer) {
    return {.texture = Assets::texture(picture), .blend = Material::Blend::Transparent, .layer = layer};
}

// Pulses on the floor under its node, however high that is, and turns with the node.
class FloorRing : public Drawable {
public:
    FloorRing(std::string_view picture, float radius, Color color)
        : material(marking(picture, Material::kMarkerLayer)), radius(radius), color(color) {}

    void draw(DrawList& list) const override {
        // Real time keeps the pulse going while the game is paused. It swings by 5 percent either
        // way, so a radius of 1.05 goes from about 1.00 to 1.10.
        const float reach = radius * (1 + 0.05F * static_cast<float>(std::sin(7 * Time::realNow())));
        // Only the heading is kept, so a tilted node still gets a flat ring; the quarter turn then
        // lays the upright quad on the floor.
        const quat flat = rotationFacing(withY(node().forward(), 0)) * rotationAbout(kRight, 90);
        const Pose pose{withY(node().position(), 0.015F), flat};
        list.beginQuads(material, pose.position);
        list.addQuad(pose, {vec2(-reach), vec2(reach)}, color);
    }

private:
    Material material;
    float radius;
    Color color;
};

class LooseBallRing : public FloorRing {
public:
    explicit LooseBallRing(Sphere& sphere)
        : FloorRing("effects/halo", 0.62F, Color::hex(0xFFE14D)), sphere(sphere) {}

    void draw(DrawList& list) const override {
        const bool isHidden = !node().get<Model>()->isEnabled();
        // The ring must go with the ball when its model is hidden, so this needs a Model on the
        // same node.
        if (!sphere->owner && !isHidden) FloorRing::draw(list);
    }

private:
    Ref<Sphere> sphere;
};

// At its true size the ball is a speck from the match camera, so from afar it is drawn larger and outlined.
class BallModel : public Model {
public:
    using Model::Model;

    void draw(DrawList& list) const override {
        constexpr float kNear = 9; // distances from the camera
        constexpr float kFar = 19;
        constexpr float kMostGrowth = 0.4F;
        constexpr float kHaloOverBall = 48.0F / 30; // as in the halo's picture

        Pose pose = node().pose();
        // Up to 9 units away the ball keeps its true size, at 14 it is 1.2 times as large, and
        // from 19 on 1.4 times.
        const float farness = glm::smoothstep(kNear, kFar, glm::distance(pose.position, list.eye().position));
        pose.scale *= 1 + kMostGrowth * farness;
        const float radius = court::kBallRadius * pose.scale.x;
        // Growth about the centre would push a resting ball through the floor. At full size its
        // radius is 0.21, so the centre is lifted from 0.15 to 0.21.
        pose.position.y = std::max(pose.position.y, radius);
        list.addMesh(mesh, *material, pose);

        const vec2 reach(radius * kHaloOverBall);
        list.beginQuads(halo, pose.position);
        // The halo fades in with the growth, so a ball close to the camera has no outline.
        list.addQuad({pose.position, list.eye().rotation}, {-reach, reach},
                     Color::hex(0xFFF6DC, 0.7F * farness));
    }

private:
    Material halo = marking("effects/halo", 0);
};

MeshPtr buildBall() {
    MeshBuilder ball;
    ball.color = {1.15F, 1.15F, 1.15F}; // brighter than the floor that it is so like
    ball.sphere(vec3(0), vec3(court::kBallRadius), 16, 10);
    return ball.build();
}

} // namespace

Model& addBallModel(Node& node) {
    // Built on the first call and shared by every ball after that. The material is looked up anew
    // each time, so it follows the player's choice.
    static const MeshPtr kBall = buildBall();
    node.add<BlobShadow>(court::kBallRadius * 1.5F).strength = 0.7F;
    return node.add<BallModel>(kBall, DataHandler::instance->BallMaterial);
}

void markWhileLoose(Sphere& ball) {
    ball.node().add<LooseBallRing>(ball);
}

Node& addSelectionRing(Node& parent) {
    return parent.addChild("Selection ring")
        .add<FloorRing>("effects/ring", 1.05F, Color::hex(0x5CFF6E))
        .node();
}

} // namespace drovana
