// Standard MIDI files: the writer's exact bytes, the reader's tolerance of what other
// writers do (running status, foreign chunks) and its refusal of damaged files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/formats/MidiFile.h"

namespace {

// Narrows each int to a byte, so the tables can mix characters and numbers.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// Event ticks are absolute; Write turns them into deltas, and the notes play on channel index 2,
// shown as 0x_2 in their status bytes.
MidiFile SmallPiece() {
    MidiFile m;
    m.division = 96;
    MidiTrack conductor;
    conductor.events.push_back(MidiEvent::Tempo(0, 400000));  // 150 bpm
    conductor.endTick = 384;
    MidiTrack notes;
    notes.events.push_back(MidiEvent::Program(0, 2, 80));
    notes.events.push_back(MidiEvent::NoteOn(0, 2, 60, 100));
    // Delta 200 - 0 = 200, past the 127 that fits in one byte.
    notes.events.push_back(MidiEvent::NoteOff(200, 2, 60));  // 200 needs two delta bytes
    notes.events.push_back(MidiEvent::NoteOn(200, 2, 64, 90));
    // Delta 20000 - 200 = 19800, which needs three seven-bit groups.
    notes.events.push_back(MidiEvent::NoteOff(20000, 2, 64));  // 19800 needs three
    notes.endTick = 384;  // earlier than the last event: the end follows the last event
    m.tracks = {conductor, notes};
    return m;
}

// The track lengths follow from the events: 7 + 5 = 12 for the tempo track, and 3 + 4 + 5 + 4 + 6
// + 4 = 26 for the notes; the second End of Track has delta 0, so it falls at tick 20000, not 384.
TEST(MidiFile, WritesHeaderTracksDeltaTimesAndTempoByteForByte) {
    const std::vector<uint8_t> expected = Bytes({
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96,  // format 1, 2 tracks, 96 per quarter
        'M', 'T', 'r', 'k', 0, 0, 0, 12,                    //
        0x00, 0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80,           // tempo 400000 us
        0x83, 0x00, 0xFF, 0x2F, 0x00,                       // End of Track at 384
        'M', 'T', 'r', 'k', 0, 0, 0, 26,                    //
        0x00, 0xC2, 80,                                     // program 80 on channel 3
        0x00, 0x92, 60, 100,                                //
        0x81, 0x48, 0x82, 60, 64,                           // delta 200
        0x00, 0x92, 64, 90,                                 //
        0x81, 0x9A, 0x58, 0x82, 64, 64,                     // delta 19800
        0x00, 0xFF, 0x2F, 0x00,
    });
    EXPECT_EQ(SmallPiece().Write(), expected);
}

TEST(MidiFile, ReadsWhatItWritesAndTimesItThroughTheTempo) {
    std::string error;
    auto m = MidiFile::Parse(SmallPiece().Write(), &error);
    ASSERT_TRUE(m) << error;
    ASSERT_EQ(m->tracks.size(), 2u);
    EXPECT_EQ(m->division, 96);
    EXPECT_EQ(m->tracks[1].events.size(), 5u);
    EXPECT_EQ(m->tracks[1].events[4].tick, 20000u);
    // The note track's end moved to its last event, 20000, beyond the 384 it was given.
    EXPECT_EQ(m->LengthTicks(), 20000u);
    // 20000 ticks at 400000 us per 96-tick quarter, with integer division: 83333333 us.
    EXPECT_EQ(m->DurationMicroseconds(), 20000ull * 400000 / 96);
}

TEST(MidiFile, TempoChangesSplitTheTime) {
    MidiFile m;
    // With 100 ticks per quarter, tick 100 is one quarter at 1 s; ticks 0 to 200 take 2 s, then
    // 400 ticks at 0.25 s per quarter add 1 s.
    m.division = 100;
    MidiTrack t;
    t.events.push_back(MidiEvent::Tempo(0, 1000000));   // 1 s per quarter
    t.events.push_back(MidiEvent::Tempo(200, 250000));  // then 0.25 s per quarter
    t.endTick = 600;
    m.tracks = {t};
    EXPECT_EQ(m.TimeAt(100), 1000000u);
    EXPECT_EQ(m.DurationMicroseconds(), 2000000u + 1000000u);
    // 960 ticks at 480 per quarter is two quarters of 500000 us each.
    MidiFile plain;  // no tempo: 120 bpm
    plain.division = 480;
    // A track with no events, ending at tick 960.
    plain.tracks.push_back({{}, 960});
    EXPECT_EQ(plain.DurationMicroseconds(), 1000000u);
}

// The header's length of 8 carries two bytes beyond the usual six, which must be skipped, as must
// the XTRA chunk; the track body is 4 + 3 + 5 + 4 + 4 = 20 bytes.
TEST(MidiFile, ReadsRunningStatusSysexAndSkipsForeignChunks) {
    const std::vector<uint8_t> file = Bytes({
        'M', 'T', 'h', 'd', 0, 0, 0, 8, 0, 0, 0, 1, 0, 48, 0xAA, 0xBB,  // 2 extra header bytes
        'X', 'T', 'R', 'A', 0, 0, 0, 2, 1, 2,                            // a chunk of another kind
        'M', 'T', 'r', 'k', 0, 0, 0, 20,                                 //
        0x00, 0x90, 60, 100,                                             //
        0x10, 62, 100,                                                   // running status
        0x00, 0xF0, 0x02, 0x7E, 0xF7,                                    // sysex
        0x08, 0x80, 60, 0,                                               //
        0x00, 0xFF, 0x2F, 0x00,
    });
    std::string error;
    auto m = MidiFile::Parse(file, &error);
    ASSERT_TRUE(m) << error;
    ASSERT_EQ(m->tracks.size(), 1u);
    const auto& ev = m->tracks[0].events;
    ASSERT_EQ(ev.size(), 4u);
    // The event read under running status is stored with its status restored in front.
    EXPECT_EQ(ev[1].data, Bytes({0x90, 62, 100}));
    EXPECT_EQ(ev[1].tick, 16u);
    // The sysex keeps its F0 but drops its length byte.
    EXPECT_EQ(ev[2].data, Bytes({0xF0, 0x7E, 0xF7}));
    EXPECT_EQ(ev[3].tick, 24u);
    // Ticks add up as 0, 16, 16, 24, and the End of Track's zero delta leaves the end at 24.
    EXPECT_EQ(m->tracks[0].endTick, 24u);
}

// The good file is 14 + 8 + 12 + 8 + 26 = 68 bytes, and its second track's data starts at offset
// 42.
TEST(MidiFile, RefusesDamagedFiles) {
    const std::vector<uint8_t> good = SmallPiece().Write();
    auto cut = [&](std::size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
    auto patched = [&](std::size_t at, uint8_t v) {
        auto b = good;
        b[at] = v;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string message;
    };
    // Offset 9 is the format's low byte and 13 the division's; cutting 32 bytes keeps the first
    // track and only 2 bytes of the next chunk header; offset 43 is the second track's first
    // status, and 47 is the note number after 0x92.
    const Case cases[] = {
        {"empty", {}, "not a MIDI file (no MThd header)"},
        {"short header", cut(10), "MIDI header is truncated"},
        {"format 3", patched(9, 3), "unknown MIDI format 3"},
        {"division zero", patched(13, 0), "MIDI division is zero"},
        {"missing track", cut(good.size() - 32), "MIDI file ends before track 2"},
        {"track longer than the file", cut(good.size() - 1), "MIDI chunk \"MTrk\" runs past the end"},
        {"no End of Track", patched(good.size() - 2, 0x01), "MIDI track 2 ends without End of Track"},
        {"data byte without status", patched(43, 0x3C), "MIDI track 2: data byte without a status"},
        {"status inside an event", patched(47, 0x90), "MIDI track 2: status byte where a data byte belongs"},
        {"system message", patched(43, 0xF1), "MIDI track 2: system message 241 in a file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MidiFile::Parse(c.bytes, &error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
    // A delta time that never ends is refused, not read past the track.
    std::vector<uint8_t> endless = cut(14 + 8 + 12 + 8);
    endless[14 + 8 + 12 + 7] = 5;
    endless.insert(endless.end(), {0x81, 0x81, 0x81, 0x81, 0x81});
    std::string error;
    EXPECT_FALSE(MidiFile::Parse(endless, &error));
    EXPECT_EQ(error, "MIDI track 2 ends without End of Track");
}

}  // namespace

namespace {

// Damaged copies of good files: every truncation and many random byte changes are read
// without crashing, and whatever is accepted is a consistent piece.
TEST(MidiFile, SurvivesTruncationAndCorruption) {
    const std::vector<uint8_t> good = SmallPiece().Write();
    // Every strict prefix, from empty to one byte short, is refused, even with no error string to
    // fill.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + n);
        EXPECT_FALSE(MidiFile::Parse(cut, nullptr)) << "cut at " << n;
    }
    uint32_t seed = 12345;
    // A fixed seed makes each run change the same bytes.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        auto bytes = good;
        // Rounds change 1 to 4 bytes in turn, each to the high byte of the next value.
        for (int k = 0; k <= round % 4; ++k) bytes[next() % bytes.size()] = static_cast<uint8_t>(next() >> 24);
        std::string error;
        if (auto m = MidiFile::Parse(bytes, &error)) {
            ++accepted;
            for (const auto& t : m->tracks)
                for (const auto& e : t.events) EXPECT_LE(e.tick, t.endTick);
            // Called only to show that timing an accepted file does not crash.
            m->DurationMicroseconds();
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_GT(accepted, 0);  // changes to note data alone still make a valid file
}

}  // namespace
