#pragma once

#include <string>

#include <ogg/ogg.h>

namespace drovana::bake {

// Packs the packets of one stream into the bytes of an Ogg file.
class OggWriter {
public:
    OggWriter() { ogg_stream_init(&stream, 1); }
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;
    ~OggWriter() { ogg_stream_clear(&stream); }

    void add(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        takePages(ogg_stream_pageout);
    }

    // The headers must not share a page with what follows them.
    void endPage() { takePages(ogg_stream_flush); }

    const std::string& finish() {
        endPage();
        return bytes;
    }

private:
    void takePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page{}; next(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace drovana::bake
