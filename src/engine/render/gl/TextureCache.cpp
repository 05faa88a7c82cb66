/*
 * Keeps a GL copy of each texture that is bound, and uploads it again when its revision differs
 * from the copy's. bind() resets a copy's idle count and sweep() raises it, so the count is the
 * number of sweeps since the last use. Both bind() and upload() act on the texture bound to the
 * active unit.
 */
#include "engine/render/gl/TextureCache.h"

#include <cstring>

#include "engine/render/Image.h"

namespace drovana::gl {
namespace {

constexpr int kMaxIdlePictures = 600;
constexpr GLenum kMaxAnisotropy = 0x84FE; // of GL_EXT_texture_filter_anisotropic
constexpr float kAnisotropy = 8;

bool offersAnisotropy() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic");
}

// Expects four bytes to a pixel, alpha last. Adding 127 rounds to the nearest value: 200 at alpha
// 128 gives (25600 + 127) / 255 = 100.
void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t first = 0; first < pixels.size(); first += 4) {
        const int alpha = pixels[first + 3];
        if (alpha == 255) continue;
        for (std::size_t i = first; i < first + 3; ++i) pixels[i] = (pixels[i] * alpha + 127) / 255;
    }
}

} // namespace

TextureCache::TextureCache(Quality quality)
    : quality(quality),
      isAnisotropic(quality == Quality::Fine && offersAnisotropy()),
      white(std::make_shared<Texture>(Texture{.size = {1, 1}, .pixels = {255, 255, 255, 255}})) {}

void TextureCache::bind(const TexturePtr& texture, Wrap wrap) {
    const TexturePtr& source = texture ? texture : white;
    // Runs before the lookup and the revision check, so that a change made by the callback is
    // uploaded for this very draw.
    if (source->beforeDraw) source->beforeDraw();
    const auto [entry, isNew] = copies.try_emplace(source);
    Copy& copy = entry->second;

    glBindTexture(GL_TEXTURE_2D, copy.object.id());
    if (isNew || copy.revision != source->revision) upload(*source);
    copy.revision = source->revision;
    copy.idlePictures = 0;

    // The wrap mode belongs to the texture object, so it is set at each bind in case the last user
    // chose the other one.
    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void TextureCache::sweep() {
    for (auto& [texture, copy] : copies) ++copy.idlePictures;
    // A copy outlives 600 sweeps without a bind and goes at the 601st. Keys are ordered by owner,
    // so expired ones keep their place in the map until they are erased here.
    std::erase_if(copies, [](const auto& entry) {
        return entry.first.expired() || entry.second.idlePictures > kMaxIdlePictures;
    });
}

void TextureCache::upload(const Texture& texture) const {
    Image image = texture.pixels.empty() ? Image::load(texture.file) : Image{texture.size, texture.pixels};
    image.flipRows();
    premultiply(image.pixels);

    // Set first, so that the driver makes room for the mipmaps at once and need not copy the picture for
    // them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    quality == Quality::Fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    if (isAnisotropic) glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, kAnisotropy);
}

} // namespace drovana::gl
