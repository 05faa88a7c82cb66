#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Placement.h"

namespace drovana {

// A rectangle with round corners that may lean. Lengths are in units.
struct RoundedBox {
    Rect rect;
    float radius = 0;
    float slant = 0;
};

// The interface as triangles, in runs that share a texture and a clip. Corners, borders and shadows are
// geometry with fading edges, so that a pixel costs one texel and one multiply.
class UiMesh {
public:
    struct Vertex {
        vec2 position;                     // pixels from the top left
        vec2 uv;                           // zero is plain white in the glyph atlas
        std::array<std::uint8_t, 4> color; // premultiplied
    };

    struct Batch {
        TexturePtr texture; // null for the glyph atlas
        Rect clip;
        std::size_t firstIndex = 0;
    };

    // One outline of a band: how far outside the box it runs, and how opaque the band is there.
    struct Stop {
        float distance;
        float opacity;
    };

    struct Sample {
        Color color;
        vec2 uv{0};
    };

    // Must be linear in the point, which is in units.
    using Paint = std::function<Sample(vec2 point)>;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void clear();

    // What is added from now on has this widget's placement and this texture.
    void begin(const Placement& placement, const TexturePtr& texture = nullptr);

    void fill(const RoundedBox& box, const Paint& paint);
    void fill(const RoundedBox& box, Color color);

    // Runs inside the box's edge.
    void stroke(const RoundedBox& box, float width, Color color);

    // Round the box, from the innermost stop to the outermost.
    void band(const RoundedBox& box, const std::vector<Stop>& stops, Color color);

    void quad(const Rect& rect, const Rect& uv, Color color);

private:
    std::uint32_t addOutline(const RoundedBox& box, Stop stop, const Paint& paint);
    void joinOutlines(std::uint32_t inner, std::uint32_t outer);
    void addVertex(vec2 point, const Sample& sample, float opacity);

    Placement current;
    float halfPixel = 0; // units
};

} // namespace drovana
