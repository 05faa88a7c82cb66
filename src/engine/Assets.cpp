/*
 * Finds pictures and sounds under one folder and reads just their size or length, not their pixels
 * or samples. Textures go through a cache that lives as long as the Assets object, and sprites are
 * built on those textures. Most failures surface as SetupError, while the two lookups that
 * tolerate absence return null or an empty list.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/Product.h"

namespace drovana {
namespace {

// From the header alone, so that a game that draws nothing decodes nothing.
ivec2 readPngSize(const std::string& file) {
    constexpr std::string_view kSignature = "\x89PNG";
    constexpr std::size_t kWidthAt = 16;
    constexpr std::size_t kHeightAt = 20;

    // Ends with the last byte of the height, 20 + 4, so a shorter file fails the read and is
    // refused below.
    std::array<char, 24> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), 4) != kSignature) {
        throw SetupError(fmt::format("the asset {} is not a PNG picture", file));
    }
    const auto bigEndianAt = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The cast to an unsigned byte matters from 0x80 up, where a signed char would fill the
        // upper bits with ones. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8U | static_cast<std::uint8_t>(header[at + i]);
        return static_cast<int>(value);
    };
    return {bigEndianAt(kWidthAt), bigEndianAt(kHeightAt)};
}

} // namespace

Assets::Assets() : folder(Product::executableFolder() / "assets") {
    if (!std::filesystem::is_directory(folder))
        throw SetupError("the asset folder " + folder + " is missing");
}

std::string Assets::path(std::string_view name) {
    std::string file = fmt::format("{}/{}", current().folder, name);
    if (!std::filesystem::is_regular_file(file)) throw SetupError("the asset " + file + " is missing");
    return file;
}

TexturePtr Assets::texture(std::string_view name) {
    auto& textures = current().textures;
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    if (const auto known = textures.find(name); known != textures.end()) return known->second;

    const std::string file = path(fmt::format("{}.png", name));
    auto texture = std::make_shared<Texture>(Texture{.size = readPngSize(file), .file = file});
    // Reached only once the header has been read, so a failed picture is not cached and the next
    // call tries again.
    textures.emplace(name, texture);
    return texture;
}

TexturePtr Assets::findTexture(std::string_view name) {
    std::error_code ignored;
    // Asks first because texture throws for a missing file. A file that exists but is not a PNG
    // still throws.
    const bool exists =
        std::filesystem::is_regular_file(fmt::format("{}/{}.png", current().folder, name), ignored);
    return exists ? texture(name) : nullptr;
}

Sprite Assets::sprite(std::string_view name) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    // "ui/flags/red" becomes "red".
    return {.name = std::string(name.substr(name.rfind('/') + 1)), .texture = texture(name)};
}

std::vector<Sprite> Assets::spritesIn(std::string_view folder) {
    std::vector<Sprite> sprites;
    std::error_code ignored;
    const std::filesystem::path place = fmt::format("{}/{}", current().folder, folder);
    // With an error code in place of an exception, a folder that cannot be opened gives an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(place, ignored)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".png")
            sprites.push_back(sprite(fmt::format("{}/{}", folder, file.stem().string())));
    }
    // Directory order is unspecified. Names compare by character, so "10" comes before "2".
    std::ranges::sort(sprites, {}, &Sprite::name);
    return sprites;
}

SoundClip Assets::sound(std::string_view name) {
    const std::string file = path(name);
    OggVorbis_File vorbis{};
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        throw SetupError(fmt::format("the asset {} is not an Ogg Vorbis sound", file));
    }
    const auto length = static_cast<float>(ov_time_total(&vorbis, -1));
    // Closes the file as well; only the length is kept, and each call opens the sound again.
    ov_clear(&vorbis);
    return {.name = std::string(name), .length = length};
}

} // namespace drovana
