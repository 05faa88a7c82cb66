#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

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

bool isHiddenFrom(const Camera& camera, const Node& node) {
    const auto& tags = camera.hiddenTags;
    if (tags.empty()) return false;
    if (std::find(tags.begin(), tags.end(), node.tag()) != tags.end()) return true;
    return node.parent() && isHiddenFrom(camera, *node.parent());
}

DrawList collectDrawables(const Camera& camera) {
    DrawList list(camera.node().pose());
    for (const auto& node : World::current().nodes()) {
        if (!node->isActive() || isHiddenFrom(camera, *node)) continue;
        for (const auto& component : node->components()) {
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (drawable && drawable->isRunning()) drawable->draw(list);
        }
    }
    return list;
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

void Renderer::drawScene(ivec2 size) {
    const Camera* camera = Camera::main();
    const Color background = camera ? camera->background : Color::hex(0x000000);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    triangles = camera ? parts->scene.paint(collectDrawables(*camera), camera->worldToClip(aspect)) : 0;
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
