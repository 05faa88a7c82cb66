/*
 * Turns a mix of features into one GLSL program and loads its uniforms for a draw. The flags
 * become defines, by which the preprocessor cuts two common sources down to the branches needed.
 * The vertex stage lights the surface and passes on premultiplied colour, which the fragment stage
 * multiplies by the texel. use() makes the program current, so it must come before the draw call.
 */
#include "engine/render/gl/SurfaceShader.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Model.h"

namespace drovana::gl {
namespace {

// A reflected vertex is mirrored below the ground, then pulled along the ray towards the eye to a
// height of 0.005. With the eye at 2 and a point at 0.5, the image is at -0.5, the mix factor is
// 1.995 / 2.5 = 0.798 and the spot is at 2 - 0.798 * 2.5 = 0.005. Scaling by 2.5 / 2 moves nothing
// on the screen but restores roughly the image's own w, so that interpolation keeps its
// perspective. The eye must be above the ground.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 bones;
layout(location = 5) in float secondBoneWeight;

uniform mat4 meshToWorld, worldToClip;
uniform mat3 normalToWorld;
uniform vec3 eye;
uniform vec4 boneRows[3 * MAX_BONES];
uniform vec4 tint, tiling;
uniform float coverage, gloss;

out vec4 shade;
out vec2 texel;
out float shine;

// A warm key from above, a cool fill from wherever the camera is, and the glow of the roof and the floor.
const vec3 kToKey = normalize(vec3(-0.42, 0.84, 0.34));
const vec3 kKey = vec3(0.52, 0.47, 0.39);
const vec3 kFill = vec3(0.29, 0.29, 0.31);
const vec3 kRoof = vec3(0.38, 0.40, 0.46);
const vec3 kFloor = vec3(0.44, 0.35, 0.30);

vec4 boneRow(int row) {
    return mix(boneRows[3 * int(bones.x) + row], boneRows[3 * int(bones.y) + row], secondBoneWeight);
}

void main() {
    vec4 point = vec4(position, 1.0);
    vec3 facing = normal;
#if SKINNED
    mat3x4 skin = mat3x4(boneRow(0), boneRow(1), boneRow(2));
    point.xyz = point * skin;
    facing = vec4(facing, 0.0) * skin;
#endif
    point = meshToWorld * point;
    texel = uv * tiling.xy + tiling.zw;

    vec4 paint = color * tint;
#if REFLECTED
    // The image lies under the ground, so it takes the depth of the spot that it is seen through.
    vec3 image = vec3(point.x, -max(point.y, 0.0), point.z);
    vec4 spot = worldToClip * vec4(mix(eye, image, (eye.y - 0.005) / (eye.y - image.y)), 1.0);
    gl_Position = spot * (eye.y - image.y) / eye.y;
    paint.a *= max(1.0 - point.y / REFLECTED_HEIGHT, 0.0);
#else
    gl_Position = worldToClip * point;
#endif
#if LIT
    vec3 n = normalize(normalToWorld * facing);
    vec3 toEye = normalize(eye - point.xyz);
    float frontal = abs(dot(n, toEye));
    float key = max(dot(n, kToKey) * 0.85 + 0.15, 0.0);
    paint.rgb *= mix(kFloor, kRoof, n.y * 0.5 + 0.5) + kKey * key + kFill * frontal;

    float rim = pow(max(1.0 - frontal, 0.0), 3.0) * (n.y * 0.4 + 0.6);
    float glint = pow(max(dot(n, normalize(kToKey + toEye)), 0.0), 24.0);
    shine = (rim * (0.24 + 0.2 * gloss) + glint * gloss * 0.45) * paint.a;
#endif
    shade = vec4(paint.rgb * paint.a, paint.a * coverage);
}
)";

// Texels hold premultiplied alpha, which a cutout divides out again: red 0.3 at alpha 0.6 becomes
// red 0.5 at alpha 1. The discard comes first, so the divisor is at least 0.5.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;

in vec4 shade;
in vec2 texel;
in float shine;

out vec4 pixel;

void main() {
    vec4 paint = vec4(1.0);
#if TEXTURED
    paint = texture(picture, texel, -0.6);
#endif
#if CUTOUT
    if (paint.a < 0.5) discard;
    paint /= paint.a;
#endif
    pixel = paint * shade;
#if LIT
    pixel.rgb += shine * paint.a * vec3(0.92, 0.96, 1.0);
#endif
}
)";

// Flags are printed as 0 or 1 for #if, and the height with a decimal point, so that GLSL reads it
// as a float.
std::string definesFor(SurfaceShader::Features features) {
    return fmt::format(
        "#define LIT {:d}\n#define SKINNED {:d}\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n"
        "#define REFLECTED {:d}\n#define REFLECTED_HEIGHT {:f}\n#define MAX_BONES {}",
        features.lit, features.skinned, features.textured, features.cutout, features.reflected,
        SurfaceShader::kReflectedHeight, Skin::kMaxBones);
}

// Sends three vec4 rows for each bone, so bone 2 fills rows 6 to 8. The fourth row of an affine
// matrix is always 0, 0, 0, 1 and is left out to save uniforms.
void setBoneRows(GLint location, std::span<const glm::mat4> bones) {
    std::array<glm::mat3x4, Skin::kMaxBones> rows{};
    // Bones beyond the shader's array are dropped.
    const std::size_t count = std::min(bones.size(), rows.size());
    for (std::size_t i = 0; i < count; ++i) rows[i] = glm::mat3x4(glm::transpose(bones[i]));
    glUniform4fv(location, static_cast<GLsizei>(3 * count), &rows[0][0].x);
}

} // namespace

SurfaceShader::SurfaceShader(Features features)
    : program(kVertexSource, kFragmentSource, definesFor(features)) {}

void SurfaceShader::use(const Material& material, const Placement& placement) const {
    // Keeps normals at right angles to the surface under uneven scale: where x is stretched by 2,
    // a normal's x is halved.
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(placement.meshToWorld));
    const Color color = material.color;

    program.use();
    glUniformMatrix4fv(meshToWorld, 1, GL_FALSE, &placement.meshToWorld[0].x);
    glUniformMatrix3fv(normalToWorld, 1, GL_FALSE, &normals[0].x);
    glUniformMatrix4fv(worldToClip, 1, GL_FALSE, &placement.worldToClip[0].x);
    glUniform3fv(eye, 1, &placement.eye.x);
    // Without bones, the array keeps what this program was last given.
    if (!placement.bones.empty()) setBoneRows(boneRows, placement.bones);

    glUniform4f(tint, color.r, color.g, color.b, color.a);
    glUniform4f(tiling, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform1f(gloss, material.gloss);

    // With premultiplied alpha, light that covers nothing is simply added.
    glUniform1f(coverage, material.blend == Material::Blend::Additive ? 0 : 1);
}

} // namespace drovana::gl
