/*
 * Reads and writes PNG files through libpng's simplified interface, with RGBA bytes in memory on
 * both sides. Rows are packed without padding, which at() relies on to find a pixel and flipRows()
 * to find a row.
 */
#include "engine/render/Image.h"

#include <algorithm>

#include <fmt/core.h>
#include <png.h>

#include "platform/Fatal.h"

namespace drovana {

Image Image::load(const std::string& pngFile) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, pngFile.c_str()) != 0) {
        // Set between the two calls, so that finishing the read converts whatever the file holds
        // to four 8-bit channels.
        png.format = PNG_FORMAT_RGBA;
        Image image{{png.width, png.height},
                    std::vector<std::uint8_t>(std::size_t{4} * png.width * png.height)};
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) != 0) return image;
    }
    throw SetupError(fmt::format("the picture {} cannot be read: {}", pngFile, png.message));
}

void Image::save(const std::string& pngFile) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.x),
                  .height = static_cast<png_uint_32>(size.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&png, pngFile.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(fmt::format("the picture {} cannot be written: {}", pngFile, png.message));
    }
}

Color Image::at(ivec2 pixel) const {
    // In a picture 10 wide, pixel (3, 2) starts at byte 4 * (2 * 10 + 3) = 92.
    const std::size_t first = std::size_t{4} * (pixel.y * size.x + pixel.x);
    const auto channel = [&](std::size_t i) { return static_cast<float>(pixels.at(first + i)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Image::flipRows() {
    const auto row = [this](int y) { return pixels.begin() + std::ptrdiff_t{4} * size.x * y; };
    // Half the rows suffice: of 5, rows 0 and 4 swap, then 1 and 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
}

} // namespace drovana
