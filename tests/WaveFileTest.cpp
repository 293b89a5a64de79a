// RIFF WAVE images: the exact bytes written, and every way a damaged image is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/formats/WaveFile.h"

namespace {

// Each int is narrowed to one byte, so character literals and hex values can share one list; a
// value above 255 keeps only its low byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// The text goes in as raw bytes with no terminator, and Append32 writes low byte first, so 3
// becomes 03 00 00 00.
void Append(std::vector<uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }
void Append32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Worked numbers: the rate 22050 is 0x5622, the byte rate 22050 × 2 × 1 = 44100 is 0xAC44, and the
// block align is 2. The RIFF size 40 is 4 for "WAVE", plus 8 + 16 for the format chunk, plus 8 + 4
// for the data chunk.
TEST(WaveFile, WritesTheCanonicalImageByteForByte) {
    WaveFile w = WaveFile::Pcm(22050, 16, 1, Bytes({0x01, 0x02, 0xFF, 0x7F}));
    const std::vector<uint8_t> expected = Bytes({
        'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E',   // 4 + 24 + 12 bytes follow
        'f', 'm', 't', ' ', 16, 0, 0, 0,                       // the 16-byte format record
        1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0,
        'd', 'a', 't', 'a', 4, 0, 0, 0, 0x01, 0x02, 0xFF, 0x7F,
    });
    EXPECT_EQ(w.Write(), expected);
    EXPECT_EQ(w.FrameCount(), 2u);
    EXPECT_EQ(w.DurationMs(), 1u);  // 2 frames at 22050 Hz round up to 1 ms
}

TEST(WaveFile, ReadsBackAndSkipsForeignChunksWithoutPadding) {
    // A "LIST" chunk of odd size 3 before the format: no pad byte follows it.
    std::vector<uint8_t> img;
    Append(img, "RIFF");
    Append32(img, 0);  // the stated size is not trusted either way
    Append(img, "WAVE");
    Append(img, "LIST");
    Append32(img, 3);
    Append(img, "abc");
    // Skipping 12 bytes drops the written image's RIFF/WAVE header, so only its format and data
    // chunks follow the LIST chunk.
    auto body = WaveFile::Pcm(8000, 8, 1, Bytes({128, 200, 56})).Write();
    img.insert(img.end(), body.begin() + 12, body.end());

    std::string error;
    auto w = WaveFile::Parse(img, &error);
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->format.samplesPerSec, 8000u);
    EXPECT_EQ(w->format.bitsPerSample, 8);
    EXPECT_EQ(w->samples, Bytes({128, 200, 56}));
    EXPECT_TRUE(w->Playable(&error)) << error;
    EXPECT_EQ(w->DurationMs(), 1u);
}

TEST(WaveFile, RefusesDamagedImages) {
    // The good image is 48 bytes: a 12-byte header, the format chunk at 12..35 (its size field at
    // 16..19), then the data chunk with 4 samples. cut(16) stops inside the format chunk's header.
    // patched(19) sets that size's top byte. patched(16, 8) states an 8-byte record.
    auto good = WaveFile::Pcm(11025, 8, 1, Bytes({1, 2, 3, 4})).Write();
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
        std::string message;
    };
    auto cut = [&](std::size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
    auto patched = [&](std::size_t at, uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    std::vector<uint8_t> noData(good.begin(), good.begin() + 36);  // header and format only
    std::vector<uint8_t> noFormat = cut(12);
    // The RIFF header is spliced straight onto the data chunk, leaving out the format chunk.
    noFormat.insert(noFormat.end(), good.begin() + 36, good.end());
    const Case cases[] = {
        {"empty", {}, "Wave is invalid"},
        {"not RIFF", patched(0, 'X'), "Wave is invalid"},
        {"not WAVE", patched(8, 'X'), "Wave is invalid"},
        {"cut in a chunk header", cut(16), "Wave is invalid: truncated chunk header"},
        {"data longer than the image", cut(good.size() - 1), "Wave is invalid: chunk \"data\" runs past the end"},
        {"huge chunk size", patched(19, 0xFF), "Wave is invalid: chunk \"fmt \" runs past the end"},
        {"format too short", patched(16, 8), "Wave is invalid: format record too short"},
        {"no samples", noData, "Wave is invalid: no samples"},
        {"no format", noFormat, "Wave is invalid: no format record"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WaveFile::Parse(c.image, &error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
}

TEST(WaveFile, PlayableOnlyForPcmTheMixerTakes) {
    struct Case {
        uint16_t tag, channels, bits;
        uint32_t rate;
        std::size_t bytes;
        bool playable;
    };
    // Each false row differs from a playable one in one field: tag 3, 24 bits, 6 channels, 500 Hz,
    // 3 bytes of 16-bit mono, or no bytes.
    const Case cases[] = {
        {1, 1, 8, 22050, 10, true},  {1, 2, 16, 44100, 8, true},   {3, 1, 16, 22050, 8, false},
        {1, 1, 24, 22050, 9, false}, {1, 6, 16, 22050, 24, false}, {1, 1, 8, 500, 10, false},
        {1, 1, 16, 22050, 3, false}, {1, 1, 8, 22050, 0, false},
    };
    for (const auto& c : cases) {
        WaveFile w = WaveFile::Pcm(c.rate, c.bits, c.channels, std::vector<uint8_t>(c.bytes, 0));
        // The tag is set after Pcm, so only it differs from what Pcm builds.
        w.format.formatTag = c.tag;
        std::string why;
        EXPECT_EQ(w.Playable(&why), c.playable) << c.tag << "/" << c.channels << "/" << c.bits << "/" << c.rate
                                                << "/" << c.bytes << ": " << why;
    }
}

}  // namespace

namespace {

TEST(WaveFile, SurvivesTruncationAndCorruption) {
    WaveFile w = WaveFile::Pcm(22050, 16, 1, std::vector<uint8_t>(64, 7));
    const std::vector<uint8_t> good = w.Write();
    // Every proper prefix, from empty up to one byte short, must be refused.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + n);
        EXPECT_FALSE(WaveFile::Parse(cut, nullptr)) << "cut at " << n;
    }
    uint32_t seed = 99;
    // The fixed seed makes every run damage the same bytes in the same order.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        auto bytes = good;
        // Each round damages 1 to 4 bytes (round % 4 + 1), all within the first 44 bytes: the
        // header, the format record and the data chunk's header.
        for (int k = 0; k <= round % 4; ++k) bytes[next() % 44] = static_cast<uint8_t>(next() >> 24);  // the headers
        std::string error;
        if (auto parsed = WaveFile::Parse(bytes, &error)) {
            // A damaged image that still parses must not claim more sample bytes than the image
            // holds.
            EXPECT_LE(parsed->samples.size(), bytes.size());
            std::string why;
            if (parsed->Playable(&why)) {
                EXPECT_GT(parsed->FrameCount(), 0u);
            }
        } else {
            // A refusal always carries a message.
            EXPECT_FALSE(error.empty());
        }
    }
}

}  // namespace
