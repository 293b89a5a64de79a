// A PCM sound as a RIFF WAVE image: the wave-format record and the sample bytes,
// read (bounds-checked, failing closed) and written byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct WaveFormat {
    uint16_t formatTag = 1;  // 1 = integer PCM, the only kind the game plays
    uint16_t channels = 1;
    uint32_t samplesPerSec = 22050;
    uint32_t avgBytesPerSec = 22050;
    uint16_t blockAlign = 1;  // bytes per sample frame (all channels)
    uint16_t bitsPerSample = 8;
};

class WaveFile {
public:
    WaveFormat format;
    std::vector<uint8_t> formatRecord;  // the "fmt " chunk as stored (at least 16 bytes)
    std::vector<uint8_t> samples;       // the "data" chunk; 8-bit unsigned or 16-bit signed LE

    // Mono or stereo PCM with a consistent record.
    static WaveFile Pcm(uint32_t rate, uint16_t bits, uint16_t channels, std::vector<uint8_t> samples);

    // Reads a RIFF WAVE image: "RIFF", size, "WAVE", then chunks up to the end of the
    // buffer; "fmt " and "data" are taken, any other chunk is skipped by its size (no pad
    // byte after odd sizes). Fails with "Wave is invalid" when the image does not open
    // with RIFF..WAVE and with a precise message when a chunk runs past the end or the
    // format or samples are missing.
    static std::optional<WaveFile> Parse(std::span<const uint8_t> riff, std::string* error);

    // Whether the device can play it: integer PCM, 8 or 16 bits, 1 or 2 channels,
    // 1000..192000 samples per second, whole sample frames. Explains the refusal.
    bool Playable(std::string* why) const;

    // "RIFF", size, "WAVE", "fmt " with formatRecord, "data" with samples.
    std::vector<uint8_t> Write() const;

    uint32_t FrameCount() const;    // sample frames in the data
    uint32_t DurationMs() const;    // rounded up, so a short blip lasts at least 1 ms
};
