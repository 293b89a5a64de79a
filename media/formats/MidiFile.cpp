// Standard MIDI File writing and reading (see MidiFile.h).
#include "media/formats/MidiFile.h"

#include <algorithm>
#include <map>

#include "media/formats/ByteReader.h"

namespace {

// Big-endian, as the header and chunk fields of a Standard MIDI File are stored.
void PutU16BE(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
void PutU32BE(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Seven-bit groups are collected low first and written high first, with the high bit set on every
// byte but the last. For example, 200 gives 0x81 0x48. Five groups cover any 32-bit value.
void PutVarLen(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n) out.push_back(buf[--n]);
}
// Clamping to 0..127 keeps the high bit, which marks a status byte, out of every data byte.
uint8_t Data7(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }
// Only the low 4 bits of channel are kept. For example, kind 0x90 on channel 3 gives 0x93, and
// channel 17 gives 0x91.
uint8_t Status(int kind, int channel) { return static_cast<uint8_t>(kind | (channel & 0x0F)); }

// Lets each failure path set the message and return an empty optional in one statement.
std::nullopt_t Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return std::nullopt;
}

// Data bytes that follow a channel status.
int ChannelDataLength(uint8_t status) {
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
    // messages carry two.
    switch (status & 0xF0) {
        case 0xC0:
        case 0xD0:
            return 1;
        default:
            return 2;
    }
}

constexpr uint32_t kDefaultTempo = 500000;  // microseconds per quarter: 120 bpm

}  // namespace

MidiEvent MidiEvent::NoteOn(uint32_t tick, int channel, int key, int velocity) {
    // Velocity is raised to at least 1, because a note on with velocity 0 is read as a note off.
    return {tick, {Status(0x90, channel), Data7(key), Data7(std::max(1, velocity))}};
}
MidiEvent MidiEvent::NoteOff(uint32_t tick, int channel, int key) {
    // Note off always carries release velocity 64.
    return {tick, {Status(0x80, channel), Data7(key), 64}};
}
MidiEvent MidiEvent::Program(uint32_t tick, int channel, int program) {
    return {tick, {Status(0xC0, channel), Data7(program)}};
}
MidiEvent MidiEvent::Control(uint32_t tick, int channel, int controller, int value) {
    return {tick, {Status(0xB0, channel), Data7(controller), Data7(value)}};
}
MidiEvent MidiEvent::Tempo(uint32_t tick, uint32_t us) {
    // The tempo is stored in three bytes, high first, so only the low 24 bits of us are written.
    return {tick, {0xFF, 0x51, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}};
}
MidiEvent MidiEvent::TimeSignature(uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as a power of two: 4 gives 2 and 8 gives 3. A denominator that is
    // not a power of two rounds up (6 gives 3), and the power stops at 7.
    uint8_t power = 0;
    while ((1 << power) < denominator && power < 7) ++power;
    // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter.
    return {tick, {0xFF, 0x58, Data7(numerator), power, 24, 8}};
}
MidiEvent MidiEvent::Text(uint32_t tick, uint8_t metaType, const std::string& text) {
    // The event holds FF, the type and the raw text bytes with no length. Write inserts the
    // variable-length size.
    MidiEvent e{tick, std::vector<uint8_t>(2 + text.size())};
    e.data[0] = 0xFF;
    e.data[1] = metaType;
    std::copy(text.begin(), text.end(), e.data.begin() + 2);
    return e;
}

std::vector<uint8_t> MidiFile::Write() const {
    std::vector<uint8_t> out;
    out.insert(out.end(), {'M', 'T', 'h', 'd'});
    // The header chunk is always 6 bytes long: format, track count and division.
    PutU32BE(out, 6);
    PutU16BE(out, format);
    PutU16BE(out, static_cast<uint16_t>(tracks.size()));
    PutU16BE(out, division);
    for (const MidiTrack& track : tracks) {
        // Sorting pointers leaves the track's events untouched. stable_sort keeps events at equal
        // ticks in their given order, so a program change placed before a note at the same tick
        // stays before it.
        std::vector<const MidiEvent*> order;
        for (const auto& e : track.events) order.push_back(&e);
        std::stable_sort(order.begin(), order.end(), [](auto a, auto b) { return a->tick < b->tick; });
        std::vector<uint8_t> body;
        uint32_t now = 0;
        for (const MidiEvent* e : order) {
            // Sorted order makes each delta tick - now non-negative. Empty events and any stored
            // End of Track are dropped.
            if (e->data.empty() || e->IsMeta(0x2F)) continue;  // End of Track is written once, below
            PutVarLen(body, e->tick - now);
            now = e->tick;
            const auto& d = e->data;
            // Meta events gain a length after FF and the type, and sysex gains one after its
            // status byte. Everything else is written as stored with its own status, so running
            // status is never used.
            if (d[0] == 0xFF && d.size() >= 2) {
                body.push_back(0xFF);
                body.push_back(d[1]);
                PutVarLen(body, static_cast<uint32_t>(d.size() - 2));
                body.insert(body.end(), d.begin() + 2, d.end());
            } else if (d[0] == 0xF0 || d[0] == 0xF7) {
                body.push_back(d[0]);
                PutVarLen(body, static_cast<uint32_t>(d.size() - 1));
                body.insert(body.end(), d.begin() + 1, d.end());
            } else {
                body.insert(body.end(), d.begin(), d.end());
            }
        }
        // End of Track lands at endTick, or at the last event if that is later, so the delta
        // cannot go negative.
        PutVarLen(body, std::max(track.endTick, now) - now);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        // The chunk length counts only the body, not the 8 bytes of tag and size.
        PutU32BE(out, static_cast<uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

std::optional<MidiFile> MidiFile::Parse(std::span<const uint8_t> bytes, std::string* error) {
    // Every read throws ReadError past the end; `failure` says what that means at the
    // point the parse has reached.
    std::string failure = "not a MIDI file (no MThd header)";
    try {
        ByteReader r(bytes);
        if (!r.Has(4) || r.String(4) != "MThd") return Fail(error, failure);
        failure = "MIDI header is truncated";
        uint32_t headerSize = r.U32BE();
        // A header shorter than 6 bytes, or longer than the data, fails. The bytes beyond the
        // three fields are skipped.
        if (headerSize < 6 || !r.Has(headerSize)) return Fail(error, failure);
        MidiFile file;
        file.format = r.U16BE();
        uint16_t trackCount = r.U16BE();
        file.division = r.U16BE();
        r.Skip(headerSize - 6);
        if (file.format > 2) return Fail(error, "unknown MIDI format " + std::to_string(file.format));
        // A zero division would divide by zero in TimeAt.
        if (file.division == 0) return Fail(error, "MIDI division is zero");

        // The header's track count decides how many MTrk chunks are read. Chunks of other kinds do
        // not count, and anything after the last counted track is ignored.
        while (file.tracks.size() < trackCount) {
            failure = "MIDI file ends before track " + std::to_string(file.tracks.size() + 1);
            std::string tag = r.String(4);
            uint32_t size = r.U32BE();
            if (!r.Has(size)) return Fail(error, "MIDI chunk \"" + tag + "\" runs past the end");
            auto body = r.Bytes(size);
            if (tag != "MTrk") continue;  // chunks of other kinds are skipped, as the format allows

            const std::string where = "MIDI track " + std::to_string(file.tracks.size() + 1);
            ByteReader t(body);
            MidiTrack track;
            // Ticks are summed in 64 bits, so a total beyond 32 bits is caught below instead of
            // wrapping.
            uint64_t tick = 0;
            uint8_t running = 0;
            bool ended = false;
            while (!ended) {
                failure = where + " ends without End of Track";
                uint32_t delta = t.VarLen();
                tick += delta;
                if (tick > 0xFFFFFFFFull) return Fail(error, where + " is too long");
                failure = where + " ends inside an event";
                uint8_t first = t.U8();
                MidiEvent e{static_cast<uint32_t>(tick), {}};
                if (first == 0xFF) {
                    failure = where + ": meta event runs past the end";
                    uint8_t type = t.U8();
                    uint32_t len = t.VarLen();
                    auto payload = t.Bytes(len);
                    e.data = {0xFF, type};
                    e.data.insert(e.data.end(), payload.begin(), payload.end());
                    // End of Track finishes the chunk and sets endTick. It is not stored as an
                    // event, and any bytes after it in the chunk are ignored.
                    if (type == 0x2F) {
                        ended = true;
                        track.endTick = e.tick;
                        continue;
                    }
                    // A tempo event must carry exactly three bytes.
                    if (type == 0x51 && len != 3)
                        return Fail(error, where + ": tempo event of length " + std::to_string(len));
                } else if (first == 0xF0 || first == 0xF7) {
                    failure = where + ": system exclusive event runs past the end";
                    uint32_t len = t.VarLen();
                    auto payload = t.Bytes(len);
                    e.data = {first};
                    e.data.insert(e.data.end(), payload.begin(), payload.end());
                    // System exclusive cancels running status, so a data byte right after it
                    // fails.
                    running = 0;
                } else {
                    uint8_t status = first;
                    int have = 0;
                    // With running status, the byte just read is the first data byte, so one fewer
                    // byte is read below.
                    if (first < 0x80) {  // running status: first is already a data byte
                        if (!running) return Fail(error, where + ": data byte without a status");
                        status = running;
                        have = 1;
                    } else if (first >= 0xF0) {
                        // Bytes 0xF1 to 0xFE are rejected here; 0xF0, 0xF7 and 0xFF were handled
                        // above.
                        return Fail(error, where + ": system message " + std::to_string(first) + " in a file");
                    }
                    // Each event is stored with its explicit status, even when the file used
                    // running status.
                    running = status;
                    e.data = {status};
                    if (have) e.data.push_back(first);
                    for (int i = have; i < ChannelDataLength(status); ++i) {
                        uint8_t b = t.U8();
                        // A high-bit byte where a data byte is due fails the parse instead of
                        // starting a new event.
                        if (b & 0x80) return Fail(error, where + ": status byte where a data byte belongs");
                        e.data.push_back(b);
                    }
                }
                track.events.push_back(std::move(e));
            }
            file.tracks.push_back(std::move(track));
        }
        return file;
    } catch (const ReadError&) {
        // Every ReadError from either reader lands here and reports the message last set. For
        // example, a delta cut short in track 2 reports "MIDI track 2 ends without End of Track".
        return Fail(error, failure);
    }
}

// The length is the largest endTick or last event tick over all tracks. back() is the latest event
// only when events are in tick order, as Parse leaves them.
uint32_t MidiFile::LengthTicks() const {
    uint32_t length = 0;
    for (const auto& t : tracks) {
        length = std::max(length, t.endTick);
        if (!t.events.empty()) length = std::max(length, t.events.back().tick);
    }
    return length;
}

uint64_t MidiFile::TimeAt(uint32_t tick) const {
    if (division & 0x8000) {
        // SMPTE: frames per second in the high byte (negative), ticks per frame in the low.
        int fps = -static_cast<int8_t>(division >> 8);
        int perFrame = division & 0xFF;
        if (fps <= 0 || perFrame <= 0) return 0;
        return static_cast<uint64_t>(tick) * 1000000 / (static_cast<uint64_t>(fps) * perFrame);
    }
    // Tempo events from every track apply to all of them; on equal ticks the one read last
    // overwrites the map entry.
    std::map<uint32_t, uint32_t> tempos;  // tick -> microseconds per quarter; the later track wins a tie
    for (const auto& t : tracks)
        for (const auto& e : t.events)
            if (e.IsMeta(0x51) && e.data.size() == 5)
                tempos[e.tick] = (uint32_t{e.data[2]} << 16) | (uint32_t{e.data[3]} << 8) | e.data[4];
    uint64_t us = 0;
    uint32_t at = 0, tempo = kDefaultTempo;
    // Each tempo segment before tick adds its length times the tempo then in force; a tempo change
    // at exactly tick does not count. Example: division 480, tempo 250000 at tick 960, tick 1440
    // gives 960*500000/480 = 1,000,000 plus 480*250000/480 = 250,000, so 1,250,000 microseconds.
    for (auto [when, value] : tempos) {
        if (when >= tick) break;
        // Each segment is divided on its own, so rounding down happens once per tempo change.
        us += static_cast<uint64_t>(when - at) * tempo / division;
        at = when;
        tempo = value;
    }
    return us + static_cast<uint64_t>(tick - at) * tempo / division;
}

// The time at the latest tick any track reaches, under the file's tempo map or SMPTE rate.
uint64_t MidiFile::DurationMicroseconds() const { return TimeAt(LengthTicks()); }
