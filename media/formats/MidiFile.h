// A Standard MIDI File in memory: header, tracks of timed events, writing byte for
// byte and reading (bounds-checked, failing closed), with the piece's length in ticks
// and in time along its tempo map.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct MidiEvent {
    uint32_t tick = 0;          // absolute, from the start of the piece
    std::vector<uint8_t> data;  // channel message (status + data bytes), meta (0xFF, type,
                                // payload) or system exclusive (0xF0 or 0xF7, payload)

    static MidiEvent NoteOn(uint32_t tick, int channel, int key, int velocity);
    static MidiEvent NoteOff(uint32_t tick, int channel, int key);
    static MidiEvent Program(uint32_t tick, int channel, int program);
    static MidiEvent Control(uint32_t tick, int channel, int controller, int value);
    static MidiEvent Tempo(uint32_t tick, uint32_t microsecondsPerQuarter);
    static MidiEvent TimeSignature(uint32_t tick, int numerator, int denominator);
    static MidiEvent Text(uint32_t tick, uint8_t metaType, const std::string& text);

    bool IsMeta(uint8_t type) const { return data.size() >= 2 && data[0] == 0xFF && data[1] == type; }
    bool IsNoteOn() const { return data.size() == 3 && (data[0] & 0xF0) == 0x90 && data[2] > 0; }
};

struct MidiTrack {
    std::vector<MidiEvent> events;  // in tick order (stable for equal ticks)
    uint32_t endTick = 0;           // where the End of Track meta event stands
};

class MidiFile {
public:
    uint16_t format = 1;
    uint16_t division = 480;  // ticks per quarter note (SMPTE timing has the high bit set)
    std::vector<MidiTrack> tracks;

    // "MThd" (6 bytes: format, track count, division), then one "MTrk" per track:
    // events as variable-length delta times and full status bytes (no running status),
    // closed by End of Track at max(endTick, last event).
    std::vector<uint8_t> Write() const;

    // Reads any well-formed SMF: running status, meta and system-exclusive events,
    // unknown chunks skipped. Every track must close with End of Track.
    static std::optional<MidiFile> Parse(std::span<const uint8_t> bytes, std::string* error);

    uint32_t LengthTicks() const;          // latest End of Track
    uint64_t DurationMicroseconds() const; // LengthTicks through the tempo map (default 120 bpm)
    // Microseconds from the start to tick, through the tempo map.
    uint64_t TimeAt(uint32_t tick) const;
};
