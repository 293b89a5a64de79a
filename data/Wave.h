// A PCM sound as the wave list keeps it: the stored wave-format record and the sample
// bytes, read from and written to a RIFF WAVE image.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

class WaveError : public std::runtime_error {
public:
    WaveError() : std::runtime_error("Wave is invalid") {}
};

class TWave {
public:
    // Walks the chunks after "WAVE" to the end of the block, taking "fmt " and "data" and
    // skipping others by their size. Throws WaveError when the block is not RIFF/WAVE,
    // when a chunk runs past the block, or when the format or the samples are missing.
    static TWave ReadRiff(std::span<const uint8_t> block);

    // "RIFF", size, "WAVE", "fmt ", the format record, "data", the samples; an empty
    // vector for a wave without format or samples.
    std::vector<uint8_t> WriteRiff() const;

    bool Empty() const { return format.empty() || data.empty(); }
    // Fields of the format record (0 where the record is too short to hold them).
    int FormatTag() const { return Field16(0); }
    int Channels() const { return Field16(2); }
    uint32_t SamplesPerSec() const;
    int BitsPerSample() const { return Field16(14); }

    std::vector<uint8_t> format;  // the wave-format record as stored
    std::vector<uint8_t> data;    // the sample bytes

private:
    int Field16(size_t at) const {
        return format.size() >= at + 2 ? format[at] | (format[at + 1] << 8) : 0;
    }
};
