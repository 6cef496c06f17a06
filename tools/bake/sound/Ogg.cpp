/*
 * Turns float audio into an Ogg Vorbis file held in a string, and back. When encoding, samples
 * pass through libvorbis as blocks, then packets, which libogg gathers into pages that are
 * appended to the string. The headers must go in first, then the audio in order, then an end mark.
 * Decoding pulls bytes from memory through a callback and gathers the samples by channel.
 */
#include "bake/sound/Ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace bake::sound {
namespace {

class Encoder {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        // Each of these builds on the one before, so the destructor clears them in reverse.
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);
        writeHeaders();
    }
    // The library's structs own raw memory, which a copy would free a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    void write(const Audio& audio, size_t start, int count) {
        // The library lends one buffer per channel with room for `count` samples, and takes them
        // over only when submit reports how many were written.
        float** buffers = vorbis_analysis_buffer(&state_, count);
        for (size_t c = 0; c < audio.size(); ++c) std::copy_n(&audio[c][start], count, buffers[c]);
        submit(count);
    }

    std::string finish() {
        // A count of zero tells libvorbis that the audio has ended, so it hands out the last
        // blocks and marks the end of the stream.
        submit(0);
        flushPages();
        return std::move(file_);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // Vorbis audio must begin on a fresh page, so the headers are flushed before any of it
        // comes.
        flushPages();
    }

    void submit(int count) {
        vorbis_analysis_wrote(&state_, count);
        // Blocks do not match chunks: one call may complete none or several, and the rest waits in
        // the state for more samples.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void flushPages() {
        // A flush gives out pages even if they are not full, and the loop runs until no packet is
        // left waiting.
        for (ogg_page page; ogg_stream_flush(&stream_, &page);) {
            file_.append(page.header, page.header + page.header_len);
            file_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string file_;
};

/// Reads an Ogg Vorbis file from memory.
struct Reader {
    std::string_view file;
    size_t place = 0;

    // Follows the contract of fread: it returns whole items, and 0 once the file is used up.
    static size_t read(void* into, size_t size, size_t count, void* source) {
        auto& reader = *static_cast<Reader*>(source);
        const size_t taken = std::min(size * count, reader.file.size() - reader.place);
        std::copy_n(reader.file.data() + reader.place, taken, static_cast<char*>(into));
        reader.place += taken;
        return taken / size;
    }
};

}  // namespace

std::string encodeOgg(const Audio& audio, float quality) {
    constexpr size_t kChunk = 4096;
    Encoder encoder(static_cast<int>(audio.size()), quality);
    // The first channel stands for all, so there must be at least one and all must be equally
    // long.
    const size_t length = audio.front().size();
    for (size_t start = 0; start < length; start += kChunk) {
        // For 10000 samples the chunks hold 4096, 4096 and 1808.
        encoder.write(audio, start, static_cast<int>(std::min(kChunk, length - start)));
    }
    return encoder.finish();
}

Audio decodeOgg(std::string_view ogg) {
    Reader reader{ogg};
    OggVorbis_File file;
    // Without seek and tell functions, vorbisfile reads the data once from front to back; without
    // a close function, the bytes stay the caller's.
    const ov_callbacks callbacks{Reader::read, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    Audio audio(ov_info(&file, 0)->channels);
    float** block = nullptr;
    // `block` points into the decoder's own memory, which the next call reuses, so the samples are
    // copied out each time.
    for (long count; (count = ov_read_float(&file, &block, 4096, nullptr)) > 0;) {
        for (size_t c = 0; c < audio.size(); ++c)
            audio[c].insert(audio[c].end(), block[c], block[c] + count);
    }
    ov_clear(&file);
    return audio;
}

}  // namespace bake::sound
