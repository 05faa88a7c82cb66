/*
 * Turns an SVG template into an image in memory. The constructor expands the template into one
 * text, parses it with librsvg and renders it onto a cairo surface, which the other methods only
 * read. Each file is read through the Job, so included drawings become inputs of the run as well.
 */
#include "pictures/Drawing.h"

#include <cmath>
#include <cstring>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace drovana::bake {
namespace {

// Include paths are relative to the file that names them, and the included file gets the same
// values. An include must not lead back to its own file, nor a cell to its own column, or the
// expansion has no end.
std::string expand(Job& job, const Path& file, const Row& values) {
    constexpr std::string_view kInclude = "include ";

    // A replacement is scanned again, so that a cell can hold further placeholders.
    std::string text = job.read(file);
    for (std::size_t start = text.find("{{"); start != std::string::npos; start = text.find("{{", start)) {
        const std::size_t end = text.find("}}", start);
        if (end == std::string::npos) throw std::runtime_error(file.string() + ": a {{ is never closed");

        // For "{{name}}" at 0, end is 6: the key is the 4 characters from 2 on, and 8 characters
        // are replaced.
        const std::string key = text.substr(start + 2, end - start - 2);
        const std::size_t length = end + 2 - start;
        if (key.starts_with(kInclude)) {
            text.replace(start, length,
                         expand(job, file.parent_path() / key.substr(kInclude.size()), values));
        } else if (const auto cell = values.find(key); cell != values.end()) {
            text.replace(start, length, cell->second);
        } else {
            throw std::runtime_error(fmt::format("{}: there is no column \"{}\"", file.string(), key));
        }
    }
    return text;
}

void throwIfFailed(GError* error, const Path& file) {
    if (!error) return;
    // The error owns its message, so the text is copied before the error is freed.
    const std::string message = fmt::format("{}: {}", file.string(), error->message);
    g_error_free(error);
    throw std::runtime_error(message);
}

Drawing::Size ownSize(RsvgHandle* svg, const Path& file) {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg, &width, &height)) {
        throw std::runtime_error(file.string() + ": the <svg> element needs a width and a height");
    }
    // Cairo surfaces have whole pixels: a width of 99.6 becomes 100.
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

} // namespace

Drawing::Drawing(Job& job, const Path& file, const Row& values, Size size) {
    const std::string text = expand(job, file, values);
    GError* error = nullptr;
    // Owned from here on, so that the throws below release it. After a failed parse it is null,
    // and the deleter is not called.
    const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    throwIfFailed(error, file);

    // A width of 0 alone means that no size was given.
    if (size.width == 0) size = ownSize(svg.get(), file);
    surface = {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
               cairo_surface_destroy};

    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error);
    throwIfFailed(error, file);
    // Cairo wants pending drawing finished before the pixel memory is read directly, as pixel
    // does.
    cairo_surface_flush(surface.get());
}

Drawing::Size Drawing::size() const {
    return {cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get())};
}

std::uint32_t Drawing::pixel(int x, int y) const {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    std::uint32_t value = 0;
    // Rows lie stride bytes apart, which can be more than 4 * width. The coordinates are not
    // checked, so they must lie inside the image.
    std::memcpy(&value, cairo_image_surface_get_data(surface.get()) + y * stride + x * sizeof value,
                sizeof value);
    return value;
}

void Drawing::savePng(const Path& file) const {
    if (cairo_surface_write_to_png(surface.get(), Job::output(file).c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace drovana::bake
