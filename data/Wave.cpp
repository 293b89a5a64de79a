// The RIFF WAVE chunk walk and writer.
#include "data/Wave.h"

#include <cstring>

#include "media/formats/ByteReader.h"

TWave TWave::ReadRiff(std::span<const uint8_t> block) {
    TWave w;
    bool haveFormat = false, haveData = false;
    try {
        ByteReader in(block);
        std::span<const uint8_t> riff = in.Bytes(4);
        in.U32();  // RIFF size; the chunks are walked to the end of the block instead
        std::span<const uint8_t> wave = in.Bytes(4);
        if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(wave.data(), "WAVE", 4) != 0) throw WaveError();
        // Fewer than 8 trailing bytes cannot hold a chunk header, so they are ignored.
        while (in.Remaining() >= 8) {
            std::span<const uint8_t> id = in.Bytes(4);
            uint32_t size = in.U32();
            // A body running past the block throws ReadError, which is turned into WaveError
            // below.
            std::span<const uint8_t> body = in.Bytes(size);  // past the block: ReadError
            // A repeated "fmt " or "data" chunk replaces the earlier one, so the last of each
            // wins.
            if (std::memcmp(id.data(), "fmt ", 4) == 0) {
                w.format.assign(body.begin(), body.end());
                haveFormat = true;
            } else if (std::memcmp(id.data(), "data", 4) == 0) {
                w.data.assign(body.begin(), body.end());
                haveData = true;
            }
        }
    } catch (const ReadError&) {
        throw WaveError();
    }
    // A PCM format record holds at least the tag, channels, rates and block alignment.
    if (!haveFormat || !haveData || w.format.size() < 14 || w.data.empty()) throw WaveError();
    return w;
}

uint32_t TWave::SamplesPerSec() const {
    if (format.size() < 8) return 0;
    // This is a little-endian 32-bit field at byte 4, e.g. 44100 is stored as 44 AC 00 00; the top
    // byte is widened to uint32_t before its shift by 24.
    return format[4] | (format[5] << 8) | (format[6] << 16) | (static_cast<uint32_t>(format[7]) << 24);
}

std::vector<uint8_t> TWave::WriteRiff() const {
    std::vector<uint8_t> o;
    // A wave missing format or samples writes nothing rather than a header without content.
    if (Empty()) return o;
    auto put32 = [&](uint32_t v) {
        // Every 32-bit field is written little-endian, low byte first.
        for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto tag = [&](const char* t) { o.insert(o.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size counts everything after this field, e.g. a 16-byte format and 1000 sample
    // bytes give 4 + 8 + 16 + 8 + 1000 = 1036.
    put32(static_cast<uint32_t>(4 + 8 + format.size() + 8 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(static_cast<uint32_t>(format.size()));
    o.insert(o.end(), format.begin(), format.end());
    tag("data");
    put32(static_cast<uint32_t>(data.size()));
    o.insert(o.end(), data.begin(), data.end());
    return o;
}
