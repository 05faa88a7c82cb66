#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/render/gl/UiPainter.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

namespace drovana {
namespace {

constexpr int kSamples = 4; // every OpenGL ES 3.0 driver offers this many

DrawList collectDrawables(const Camera& camera) {
    DrawList list(camera.node().pose());
    for (const auto& node : World::current().nodes()) {
        if (!node->isActive() || camera.hides(*node)) continue;
        for (const auto& component : node->components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (drawable && drawable->isRunning()) drawable->draw(list);
        }
    }
    return list;
}

// The stage in this framebuffer's pixels, from its bottom left: x, y, width and height.
glm::ivec4 stageWithin(ivec2 size) {
    const Rect stage = Input::stage();
    const vec2 scale = vec2(size) / vec2(glm::max(Input::screenSize(), 1));
    const ivec2 min = glm::round(stage.min * scale);
    const ivec2 max = glm::round(stage.max * scale);
    return {min.x, size.y - max.y, max.x - min.x, max.y - min.y};
}

} // namespace

struct Renderer::Parts {
    explicit Parts(Quality quality) : textures(quality) {}

    gl::TextureCache textures;
    gl::ScenePainter scene{textures};
    gl::UiPainter ui{textures};
    std::optional<gl::Framebuffer> multisampled;
    std::optional<gl::Framebuffer> resolved;
};

Quality Renderer::suitableQuality() {
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (!device || std::strstr(device, software)) return Quality::Fast;
    }
    return Quality::Fine;
}

Renderer::Renderer(Quality quality) : quality(quality), parts(std::make_unique<Parts>(quality)) {}

Renderer::~Renderer() = default;

void Renderer::draw(ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return;

    // What one scene showed makes room for the next before that is uploaded.
    if (const int scene = World::current().sceneIndex(); std::exchange(drawnScene, scene) != scene)
        parts->textures.clear();

    glViewport(0, 0, size.x, size.y);
    if (Interface::current().coversScene()) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        triangles = 0;
    } else if (quality == Quality::Fine) {
        drawSceneMultisampled(size);
    } else {
        drawScene(size);
    }
    // Sent on now, so that a rasteriser on the processor shades the scene on its own threads while this
    // thread lays out and sends the interface.
    glFlush();
    parts->ui.paint(size);

    parts->scene.sweep();
    parts->textures.sweep();
}

// Into the stage only; the bars beside it stay black.
void Renderer::drawScene(ivec2 size) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const glm::ivec4 stage = stageWithin(size);
    glViewport(stage.x, stage.y, stage.z, stage.w);
    glScissor(stage.x, stage.y, stage.z, stage.w);
    glEnable(GL_SCISSOR_TEST);
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->background : Color::hex(0x000000);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const float aspect = static_cast<float>(stage.z) / static_cast<float>(std::max(stage.w, 1));
    triangles = camera ? parts->scene.paint(collectDrawables(*camera), camera->worldToClip(aspect)) : 0;
    glViewport(0, 0, size.x, size.y);
}

void Renderer::drawSceneMultisampled(ivec2 size) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!parts->multisampled || parts->multisampled->size() != size) {
        parts->multisampled.emplace(size, kSamples);
        parts->resolved.emplace(size);
    }
    parts->multisampled->bind();
    drawScene(size);

    // Samples resolve only into their own pixel format, which a window need not have.
    parts->multisampled->copyTo(parts->resolved->id());
    parts->resolved->copyTo(target);
}

} // namespace drovana
