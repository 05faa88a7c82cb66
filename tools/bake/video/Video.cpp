/*
 * Draws a picture for each moment of a timeline and encodes them as a Theora video in an Ogg
 * stream. The encoder writes its headers when constructed, then takes the pictures in order,
 * converting each from RGB to one full and two half-size planes. The last picture must be marked
 * as such before finish is called.
 */
#include "video/Video.h"

#include <array>
#include <cmath>

#include <theora/theoraenc.h>

#include "OggWriter.h"
#include "pictures/Drawing.h"
#include "video/Timeline.h"

namespace drovana::bake {
namespace {

constexpr int kPicturesPerSecond = 30;
constexpr int kQuality = 56;   // of 63
// Theora codes whole blocks of this size, so a multiple of it needs no padding and also halves
// evenly for the colour planes.
constexpr int kBlockSize = 16; // pixels

// One of Y, Cb and Cr in studio-range BT.601.
struct Channel {
    int span; // pixels of the picture that a sample covers, each way
    float red, green, blue, offset;
};

// White gives a Y of 255 * 0.8588 + 16 = 235 and black gives 16. The weights of Cb and Cr each add
// up to 0, so greys land on 128.
constexpr std::array kChannels{Channel{1, 0.2568F, 0.5041F, 0.0979F, 16},
                               Channel{2, -0.1482F, -0.291F, 0.4392F, 128},
                               Channel{2, 0.4392F, -0.3678F, -0.0714F, 128}};

unsigned char sampleOf(const Drawing& picture, const Channel& channel, int x, int y) {
    float sum = 0;
    // Averages a square of pixels: with a span of 2, sample (3, 5) covers columns 6 and 7 of rows
    // 10 and 11.
    for (int i = 0; i < channel.span * channel.span; ++i) {
        const std::uint32_t pixel =
            picture.pixel(x * channel.span + i % channel.span, y * channel.span + i / channel.span);
        const auto byte = [pixel](unsigned shift) { return static_cast<float>(pixel >> shift & 0xFFU); };
        sum += channel.red * byte(16) + channel.green * byte(8) + channel.blue * byte(0);
    }
    return static_cast<unsigned char>(
        std::lround(sum / static_cast<float>(channel.span * channel.span) + channel.offset));
}

class Encoder {
public:
    explicit Encoder(Drawing::Size size) {
        if (size.width % kBlockSize != 0 || size.height % kBlockSize != 0) {
            throw std::runtime_error("a video's width and height must be multiples of 16");
        }
        th_info info{};
        th_info_init(&info);
        info.frame_width = info.pic_width = size.width;
        info.frame_height = info.pic_height = size.height;
        info.fps_numerator = kPicturesPerSecond;
        info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.quality = kQuality;
        context.reset(th_encode_alloc(&info));
        if (!context) throw std::runtime_error("cannot start the Theora encoder");

        th_comment comment{};
        // All header packets must be taken out before the first picture goes in.
        for (ogg_packet packet{}; th_encode_flushheader(context.get(), &comment, &packet) > 0;)
            ogg.add(packet);
        ogg.endPage();
    }

    void add(const Drawing& picture, bool isLast) {
        std::array<std::vector<unsigned char>, 3> samples;
        std::array<th_img_plane, 3> planes{};
        for (std::size_t i = 0; i < planes.size(); ++i) {
            const int width = picture.size().width / kChannels[i].span;
            const int height = picture.size().height / kChannels[i].span;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) samples[i].push_back(sampleOf(picture, kChannels[i], x, y));
            }
            // The pointer is taken only once the plane is complete, because a growing vector moves
            // its data. Rows are packed, so the stride equals the width.
            planes[i] = {width, height, width, samples[i].data()};
        }
        th_encode_ycbcr_in(context.get(), planes.data());
        for (ogg_packet packet{}; th_encode_packetout(context.get(), isLast, &packet) > 0;) ogg.add(packet);
    }

    const std::string& finish() { return ogg.finish(); }

private:
    std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> context{nullptr, th_encode_free};
    OggWriter ogg;
};

} // namespace

void bakeVideo(Job& job, const Path& drawing, const Path& folder) {
    // replace_extension changes the path it is called on, hence the copy.
    const Timeline timeline(job.read(Path(drawing).replace_extension("keys")));
    const auto pictureAt = [&](int index) {
        return Drawing(job, drawing, timeline.valuesAt(static_cast<double>(index) / kPicturesPerSecond));
    };

    // The first picture is drawn here just for its size, and again in the loop.
    Encoder encoder(pictureAt(0).size());
    // A timeline of 2.5 seconds gives 75 pictures, the last at 74 / 30 seconds, so the moment of
    // the last key itself is not drawn.
    const auto count = static_cast<int>(timeline.length() * kPicturesPerSecond);
    for (int i = 0; i < count; ++i) encoder.add(pictureAt(i), i == count - 1);
    Job::write(folder / drawing.filename().replace_extension("ogv"), encoder.finish());
}

} // namespace drovana::bake
