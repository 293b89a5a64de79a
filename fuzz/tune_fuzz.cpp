// Fuzz target: the tunes (Standard MIDI Files) as the music players open them: the parse,
// then the piece's length through its tempo map. A tune that parses must write back to
// one that parses to the same tracks and the same length.
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "media/formats/MidiFile.h"

namespace {

bool SameTracks(const MidiFile& a, const MidiFile& b) {
    if (a.tracks.size() != b.tracks.size()) return false;
    for (size_t i = 0; i < a.tracks.size(); ++i) {
        const MidiTrack& x = a.tracks[i];
        const MidiTrack& y = b.tracks[i];
        if (x.events.size() != y.events.size()) return false;
        for (size_t e = 0; e < x.events.size(); ++e)
            if (x.events[e].tick != y.events[e].tick || x.events[e].data != y.events[e].data) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::optional<MidiFile> tune = MidiFile::Parse(std::span<const uint8_t>(data, size), &error);
    if (!tune) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    uint32_t length = tune->LengthTicks();
    uint64_t duration = tune->DurationMicroseconds();
    // Time never runs backwards along the piece.
    FUZZ_CHECK(tune->TimeAt(length / 2) <= duration);
    FUZZ_CHECK(tune->TimeAt(0) == 0);

    std::optional<MidiFile> back = MidiFile::Parse(tune->Write(), &error);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->format == tune->format && back->division == tune->division);
    FUZZ_CHECK(SameTracks(*back, *tune));
    FUZZ_CHECK(back->LengthTicks() == length);
    FUZZ_CHECK(back->DurationMicroseconds() == duration);
    return 0;
}
