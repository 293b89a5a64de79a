// The RIFF chunk walk of wave items.
#include <gtest/gtest.h>

#include "data/Wave.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

// Builds one chunk as a four-byte id, the body length as a 32-bit value, then the body; no pad
// byte follows an odd-length body.
Bytes Chunk(const std::string& id, const Bytes& body) {
    Bytes b;
    AppendText(b, id);
    Put32(b, static_cast<uint32_t>(body.size()));
    Append(b, body);
    return b;
}

// The RIFF size field counts the form id plus every chunk, so it is the whole block length minus
// 8; a form other than WAVE can be passed to build a block that must be rejected.
Bytes Riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE") {
    Bytes body;
    AppendText(body, form);
    for (const Bytes& c : chunks) Append(body, c);
    Bytes b;
    AppendText(b, "RIFF");
    Put32(b, static_cast<uint32_t>(body.size()));
    Append(b, body);
    return b;
}

// Builds a 16-byte format body with tag 1, the PCM tag of the WAVE format.
Bytes Format(uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes f;
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, rate);
    // Byte rate and block align follow from the other fields: 2 channels at 22050 Hz and 16 bits
    // give 88200 bytes a second and 4 bytes per frame.
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<uint16_t>(channels * bits / 8));
    Put16(f, bits);
    return f;
}

TEST(PackWave, ChunkLayoutsThatRead) {
    const Bytes fmt = Format(2, 22050, 16), samples{1, 2, 3, 4, 5};
    struct Case {
        const char* name;
        Bytes block;
    } cases[] = {
        {"fmt then data", Riff({Chunk("fmt ", fmt), Chunk("data", samples)})},
        {"data then fmt", Riff({Chunk("data", samples), Chunk("fmt ", fmt)})},
        {"other chunks skipped by size, odd size without padding",
         Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", fmt), Chunk("fact", {0, 0, 0, 0}), Chunk("data", samples)})},
        {"a short tail after the chunks", [&] { Bytes b = Riff({Chunk("fmt ", fmt), Chunk("data", samples)}); Append(b, {7, 7, 7}); return b; }()},
    };
    for (const Case& c : cases) {
        // Every layout must give the same format bytes and samples, whatever the chunk order,
        // extra chunks or trailing bytes.
        TWave w = TWave::ReadRiff(c.block);
        EXPECT_EQ(w.format, fmt) << c.name;
        EXPECT_EQ(w.data, samples) << c.name;
        EXPECT_EQ(w.Channels(), 2);
        EXPECT_EQ(w.SamplesPerSec(), 22050u);
        EXPECT_EQ(w.BitsPerSample(), 16);
    }
    // Written back: fmt then data, the RIFF size the block length minus 8.
    TWave w = TWave::ReadRiff(cases[2].block);
    // The layout with LIST and fact chunks comes back out as just fmt then data.
    EXPECT_EQ(w.WriteRiff(), Riff({Chunk("fmt ", fmt), Chunk("data", samples)}));
}

TEST(PackWave, BlocksThatDoNot) {
    const Bytes fmt = Format(1, 11025, 8), samples{9, 9};
    // Its data chunk claims 1000 bytes while only two follow, so the chunk walk must stop at the
    // block's end.
    Bytes past = Riff({Chunk("fmt ", fmt)});
    AppendText(past, "data");
    Put32(past, 1000);  // larger than what is left
    Append(past, samples);
    struct Case {
        const char* name;
        Bytes block;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", [&] { Bytes b = Riff({Chunk("fmt ", fmt), Chunk("data", samples)}); b[0] = 'X'; return b; }()},
        {"not WAVE", Riff({Chunk("fmt ", fmt), Chunk("data", samples)}, "AVI ")},
        {"no data", Riff({Chunk("fmt ", fmt)})},
        {"no format", Riff({Chunk("data", samples)})},
        {"format too short", Riff({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", samples)})},
        {"chunk past the block", past},
        {"no samples", Riff({Chunk("fmt ", fmt), Chunk("data", {})})},
    };
    // Each case must throw WaveError with the one shared message, and returning normally counts as
    // a failure.
    for (const Case& c : cases) {
        try {
            TWave::ReadRiff(c.block);
            ADD_FAILURE() << c.name;
        } catch (const WaveError& e) {
            EXPECT_STREQ(e.what(), "Wave is invalid") << c.name;
        }
    }
}

TEST(PackWave, EmptyWaveWritesNothing) { EXPECT_TRUE(TWave{}.WriteRiff().empty()); }

}  // namespace
