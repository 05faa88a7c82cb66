/*
 * Encodes two channels as Vorbis packets in an Ogg stream. The headers go first, then the samples
 * in batches, each drained of finished packets before the next, and last an empty batch that makes
 * the encoder give out what it still holds.
 */
#include "sound/Vorbis.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "OggWriter.h"

namespace drovana::bake {
namespace {

constexpr float kQuality = 0.4F;     // about 128 kbit/s
constexpr std::size_t kBatch = 4096; // samples

void writeHeaders(vorbis_dsp_state& encoder, OggWriter& ogg) {
    vorbis_comment comment{};
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&encoder, &comment, &headers.at(0), &headers.at(1), &headers.at(2));
    for (ogg_packet& header : headers) ogg.add(header);
    // Vorbis audio must begin on a fresh page after the headers.
    ogg.endPage();
}

// A count of 0 ends the stream.
void submit(vorbis_dsp_state& encoder, vorbis_block& block, int count, OggWriter& ogg) {
    vorbis_analysis_wrote(&encoder, count);
    // The encoder gathers samples until a block is full, so one batch may yield no blocks or
    // several.
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        for (ogg_packet packet{}; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) ogg.add(packet);
    }
}

} // namespace

// The left channel's size governs both copies, so the right must be at least as long.
std::string encodeVorbis(const Signal& left, const Signal& right) {
    vorbis_info info{};
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kQuality) != 0) {
        throw std::runtime_error("cannot start the Vorbis encoder");
    }
    vorbis_dsp_state encoder{};
    vorbis_block block{};
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);

    OggWriter ogg;
    writeHeaders(encoder, ogg);
    for (std::size_t start = 0; start < left.size(); start += kBatch) {
        const auto count = static_cast<int>(std::min(kBatch, left.size() - start));
        float** buffers = vorbis_analysis_buffer(&encoder, count);
        std::copy_n(&left[start], count, buffers[0]);
        std::copy_n(&right[start], count, buffers[1]);
        submit(encoder, block, count, ogg);
    }
    submit(encoder, block, 0, ogg);

    // Cleared in reverse order of creation, as the block refers to the encoder and the encoder to
    // the info.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
    return ogg.finish();
}

} // namespace drovana::bake
