/*
 * Draws one number for both textures so that they match: 3 loads Textures/3 and Textures/g3.
 */
#include "core/effects/GroundTextures.h"

#include "engine/Assets.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

namespace drovana {
namespace {

constexpr int kLooks = 5;

} // namespace

void GroundTextures::onStart() {
    TexturesNumber = Random::integer(1, kLooks + 1);
    bg->texture = Assets::texture("Textures/" + toText(TexturesNumber));
    ground->texture = Assets::texture("Textures/g" + toText(TexturesNumber));
}

} // namespace drovana
