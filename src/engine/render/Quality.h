#pragma once

namespace drovana {

enum class Quality {
    Fast, // for a rasteriser that runs on the processor
    Fine, // multisampling and anisotropic filtering, which cost a graphics card next to nothing
};

} // namespace drovana
