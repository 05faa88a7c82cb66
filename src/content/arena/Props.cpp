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

namespace drovana {
namespace {

// Pulses on the floor under its node, however high that is, and points where the node faces.
class FloorRing : public Drawable {
public:
    FloorRing(float radius, Color color) : radius(radius), color(color) {}

    void draw(DrawList& list) const override {
        const float reach = radius * (1 + 0.05F * static_cast<float>(std::sin(7 * Time::realNow())));
        const quat flat = rotationFacing(withY(node().forward(), 0)) * rotationAbout(kRight, 90);
        const Pose pose{withY(node().position(), 0.015F), flat};
        list.beginQuads(material, pose.position);
        list.addQuad(pose, {vec2(-reach), vec2(reach)}, color);
    }

private:
    float radius;
    Color color;
    Material material{.texture = Assets::texture("effects/ring"),
                      .blend = Material::Blend::Transparent,
                      .layer = Material::kMarkerLayer};
};

MeshPtr buildBall() {
    MeshBuilder ball;
    ball.sphere(vec3(0), vec3(court::kBallRadius), 16, 10);
    return ball.build();
}

} // namespace

Model& addBallModel(Node& node) {
    static const MeshPtr kBall = buildBall();
    node.add<BlobShadow>(court::kBallRadius * 1.5F).strength = 0.7F;
    return node.add<Model>(kBall, DataHandler::instance->BallMaterial);
}

Node& addSelectionRing(Node& parent) {
    return parent.addChild("Selection ring").add<FloorRing>(1.05F, Color::hex(0x5CFF6E)).node();
}

Node& addTargetMarker(Node& parent) {
    return parent.addChild("Target marker").add<FloorRing>(0.9F, Color::hex(0xFFE14D, 0.85F)).node();
}

} // namespace drovana
