/*
 * Turns channels of samples into an Ogg Vorbis stream held in memory. encodeVorbis feeds an
 * Encoder block by block; libvorbis makes packets of them, and libogg gathers the packets into
 * pages that are appended to one string. The headers go out during construction, and finish must
 * be the last call because it ends the stream.
 */
#include "sound/VorbisEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

namespace bake::sound {
namespace {

constexpr float QUALITY = 0.3F;
constexpr std::size_t BLOCK = 4096;

// Owns the library states, which hold pointers to memory and to each other, so copying is
// forbidden.
class Encoder {
public:
    explicit Encoder(std::size_t channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), SAMPLE_RATE, QUALITY) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses the format");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // A fixed serial number keeps the output from varying between runs.
        ogg_stream_init(&stream_, 1);
        writeHeaders();
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // Cleared in reverse order of setup, with info_ last because state_ refers to it.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // Every channel must hold at least start + count samples. The buffers belong to libvorbis and
    // are filled before encode reports the count.
    void write(const Audio& audio, std::size_t start, std::size_t count) {
        float** buffers = vorbis_analysis_buffer(&state_, static_cast<int>(count));
        for (std::size_t channel = 0; channel < audio.size(); ++channel) {
            std::copy_n(audio[channel].data() + start, count, buffers[channel]);
        }
        encode(static_cast<int>(count));
    }

    std::string finish() {
        // A count of 0 tells libvorbis that the input has ended, which releases the remaining
        // blocks and marks the last packet.
        encode(0);
        flushPages();
        return bytes_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet packets[3];
        vorbis_analysis_headerout(&state_, &comment, &packets[0], &packets[1], &packets[2]);
        for (ogg_packet& packet : packets) {
            ogg_stream_packetin(&stream_, &packet);
        }
        vorbis_comment_clear(&comment);
        // Vorbis requires audio to begin on a fresh page, so the headers are flushed before any
        // audio packet.
        flushPages();
    }

    void encode(int count) {
        vorbis_analysis_wrote(&state_, count);
        // One write may complete no block or several, so this drains whatever is ready.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
    }

    // Forces out pages that are not yet full; without it the tail of the stream would stay in
    // stream_.
    void flushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

} // namespace

std::string encodeVorbis(const Audio& audio) {
    Encoder encoder(audio.size());
    // Needs at least one channel, and the first sets the length for all. A length of 10000 is
    // written as 4096, 4096 and 1808.
    const std::size_t length = audio.front().size();
    for (std::size_t start = 0; start < length; start += BLOCK) {
        encoder.write(audio, start, std::min(BLOCK, length - start));
    }
    return encoder.finish();
}

} // namespace bake::sound
