#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <theora/theoradec.h>

#include "engine/math/Math.h"

namespace drovana {

// Decodes the pictures of an Ogg Theora file, from the first to the last.
class TheoraReader {
public:
    explicit TheoraReader(const std::string& path);
    TheoraReader(const TheoraReader&) = delete;
    TheoraReader& operator=(const TheoraReader&) = delete;
    ~TheoraReader();

    // False when the file holds no video that can be decoded.
    bool isOpen() const { return decoder != nullptr; }

    ivec2 size() const { return {info.pic_width, info.pic_height}; }

    // Decodes up to the picture for this moment, or up to the last. False when that is the present one.
    bool advanceTo(double seconds);

    // The present picture as RGBA, top row first.
    void copyPixels(std::vector<std::uint8_t>& rgba);

private:
    bool readHeaders();
    std::optional<ogg_page> nextPage();
    std::optional<ogg_packet> peekPacket();

    std::ifstream file;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    std::int64_t picturesDecoded = 0;
};

} // namespace drovana
