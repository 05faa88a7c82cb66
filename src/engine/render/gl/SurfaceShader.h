#pragma once

#include <compare>
#include <span>

#include <glm/ext/matrix_float4x4.hpp>

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

namespace drovana::gl {

// Shades the scene's surfaces. Light is worked out at the vertices and each mix of features is a program of
// its own, so that a pixel costs no more than one texel and one multiply-add.
class SurfaceShader {
public:
    static constexpr float kReflectedHeight = 0.95F; // what is higher does not show in the ground

    struct Features {
        bool lit = false;
        bool skinned = false;
        bool textured = false;
        bool cutout = false;
        bool reflected = false;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the comparison that it defaults
        auto operator<=>(const Features&) const = default;
    };

    struct Placement {
        glm::mat4 meshToWorld;
        glm::mat4 worldToClip;
        vec3 eye;
        std::span<const glm::mat4> bones;
    };

    explicit SurfaceShader(Features features);

    void use(const Material& material, const Placement& placement) const;

private:
    Program program;
    GLint meshToWorld = program.uniform("meshToWorld");
    GLint normalToWorld = program.uniform("normalToWorld");
    GLint worldToClip = program.uniform("worldToClip");
    GLint eye = program.uniform("eye");
    GLint boneRows = program.uniform("boneRows");
    GLint tint = program.uniform("tint");
    GLint coverage = program.uniform("coverage");
    GLint tiling = program.uniform("tiling");
    GLint gloss = program.uniform("gloss");
};

} // namespace drovana::gl
