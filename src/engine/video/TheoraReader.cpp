/*
 * Plays the video stream of an Ogg file forwards and turns the latest picture into RGBA. Bytes go
 * from the file into `sync`, which yields pages, and from those into `stream`, which yields
 * packets. Packets are peeked at and taken off only once used, so the one that ends the headers is
 * still there as the first picture for advanceTo(). The decoder is allocated only after the
 * headers have been read.
 */
#include "engine/video/TheoraReader.h"

#include <algorithm>
#include <array>

namespace drovana {
namespace {

constexpr long kReadSize = 16384; // bytes

// Studio-range BT.601, in 256ths.
void convert(int luma, int blueness, int redness, std::uint8_t* rgba) {
    // The 128 rounds to the nearest when the sum is shifted by 8. Luma 16 gives 0 and 235 gives
    // 65390 >> 8 = 255; strong colours can overshoot, hence the clamps.
    const int y = 298 * (luma - 16) + 128;
    const int u = blueness - 128;
    const int v = redness - 128;
    rgba[0] = std::clamp((y + 409 * v) >> 8, 0, 255);
    rgba[1] = std::clamp((y - 100 * u - 208 * v) >> 8, 0, 255);
    rgba[2] = std::clamp((y + 516 * u) >> 8, 0, 255);
    rgba[3] = 255;
}

const unsigned char* rowOf(const th_img_plane& plane, int y) {
    return plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
}

} // namespace

TheoraReader::TheoraReader(const std::string& path) : file(path, std::ios::binary) {
    ogg_sync_init(&sync);
    ogg_stream_init(&stream, 0);
    th_info_init(&info);
    th_comment_init(&comment);
    if (readHeaders()) decoder = th_decode_alloc(&info, setup);
}

TheoraReader::~TheoraReader() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

bool TheoraReader::advanceTo(double seconds) {
    // The first picture is due at 0 seconds, hence the 1: at 25 pictures a second, 0.1 seconds
    // gives 2 + 1 = 3. An earlier time than before decodes nothing, as there is no way back.
    const auto wanted = static_cast<std::int64_t>(seconds * info.fps_numerator / info.fps_denominator) + 1;
    const std::int64_t before = picturesDecoded;
    while (picturesDecoded < wanted) {
        const auto packet = peekPacket();
        if (!packet) break;
        // Pictures build on earlier ones, so those in between are decoded as well, even if nobody
        // sees them.
        th_decode_packetin(decoder, &*packet, nullptr);
        ogg_stream_packetout(&stream, nullptr);
        ++picturesDecoded;
    }
    return picturesDecoded != before;
}

void TheoraReader::copyPixels(std::vector<std::uint8_t>& rgba) {
    std::array<th_img_plane, 3> planes{};
    th_decode_ycbcr_out(decoder, planes.data());
    // A shift of 1 where the colour planes are smaller than the luma plane, else 0. With both
    // halved, the pixel (5, 3) takes its colour from (2, 1).
    const ivec2 chromaShift(planes[1].width < planes[0].width, planes[1].height < planes[0].height);
    // The coded frame can be larger than the picture, so only this part of it is copied.
    const ivec2 first(info.pic_x, info.pic_y);
    const ivec2 end = first + size();

    rgba.resize(std::size_t{info.pic_width} * info.pic_height * 4);
    std::uint8_t* pixel = rgba.data();
    for (int y = first.y; y < end.y; ++y) {
        const unsigned char* luma = rowOf(planes[0], y);
        const unsigned char* blueness = rowOf(planes[1], y >> chromaShift.y);
        const unsigned char* redness = rowOf(planes[2], y >> chromaShift.y);
        for (int x = first.x; x < end.x; ++x, pixel += 4) {
            convert(luma[x], blueness[x >> chromaShift.x], redness[x >> chromaShift.x], pixel);
        }
    }
}

// The video is the file's first stream, and its headers end where its first picture begins.
bool TheoraReader::readHeaders() {
    auto page = nextPage();
    if (!page) return false;
    // From here on the stream accepts only pages with the serial number of the file's first page.
    ogg_stream_reset_serialno(&stream, ogg_page_serialno(&*page));
    ogg_stream_pagein(&stream, &*page);

    while (auto packet = peekPacket()) {
        const int result = th_decode_headerin(&info, &comment, &setup, &*packet);
        // Zero means that the packet is picture data and the headers are complete; a negative
        // result is an error.
        if (result <= 0) return result == 0;
        ogg_stream_packetout(&stream, nullptr);
    }
    return false;
}

std::optional<ogg_page> TheoraReader::nextPage() {
    ogg_page page{};
    while (ogg_sync_pageout(&sync, &page) != 1) {
        file.read(ogg_sync_buffer(&sync, kReadSize), kReadSize);
        // Nothing read means the end of the file, or a file that did not open.
        if (file.gcount() == 0) return std::nullopt;
        ogg_sync_wrote(&sync, file.gcount());
    }
    // The page points into the buffer of `sync`, so it has to be handed to the stream before more
    // is read.
    return page;
}

std::optional<ogg_packet> TheoraReader::peekPacket() {
    ogg_packet packet{};
    // A packet can span several pages, so pages go in until one is whole.
    while (ogg_stream_packetpeek(&stream, &packet) != 1) {
        auto page = nextPage();
        if (!page) return std::nullopt;
        ogg_stream_pagein(&stream, &*page); // refuses the pages of other streams
    }
    return packet;
}

} // namespace drovana
