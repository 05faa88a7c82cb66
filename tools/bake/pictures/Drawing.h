#pragma once

#include <memory>

#include <cairo.h>

#include "Job.h"
#include "Text.h"

namespace drovana::bake {

// An SVG file rendered to pixels. In the file, {{include other.svg}} stands for that file's text, and
// {{column}} for that cell of `values`.
class Drawing {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    // At the file's own size, unless another is given.
    Drawing(Job& job, const Path& file, const Row& values = {}, Size size = {0, 0});

    Size size() const;

    // 0xAARRGGBB, with the colour multiplied by the alpha.
    std::uint32_t pixel(int x, int y) const;

    void savePng(const Path& file) const;

private:
    std::shared_ptr<cairo_surface_t> surface;
};

} // namespace drovana::bake
