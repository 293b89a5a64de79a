// zogkit audio-midi: turns a text score into a Standard MIDI File (format 1).
//
// Header lines (before the first track), '#' to the end of a line is a comment:
//   tempo 140        quarter notes per minute
//   time 4/4         time signature
//   division 480     ticks per quarter note
//   bars 16          the piece's length; every track must fill exactly this many bars
//   title Name       written as the sequence name
// Then one or more parts:
//   track NAME program=N channel=N volume=N pan=N velocity=N gate=N reverb=N chorus=N
// followed by lines of tokens:
//   c5:8  f#4:4.  bb3:2+8  e5:8t  notes: letter, optional # or b, octave (default: the
//                          previous one), duration (default: the previous one)
//                          1 2 4 8 16 32, '.' dotted, 't' triplet, '+' adds lengths
//   r:4                    rest
//   [c4 e4 g4]:2           chord
//   kick snare hat ohat crash ride tom1 tom2 tom3 clap rim tamb cowbell shaker
//                          drum sounds (on channel 10, i.e. channel=9)
//   v90                    velocity of the notes that follow
//   q80                    gate: notes sound for 80% of their length
//   |                      bar line: checked to fall on a bar boundary
//   ( ... )x4              repeat a group
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/formats/MidiFile.h"
#include "tools/Command.h"
#include "tools/SourcePairs.h"

namespace {

// Script errors thrown while composing; ConvertSourcePairs catches them as std::exception and
// prefixes the source's name.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Defaults are 120 quarters per minute, 4/4 and 480 ticks per quarter. bars = 0 means the score
// never set it, which Compose rejects.
struct Header {
    int tempo = 120, numerator = 4, denominator = 4, division = 480, bars = 0;
    std::string title;
};

// One track line's settings plus every later line up to the next track, kept with line numbers for
// error messages.
struct Part {
    std::string name;
    int program = 0, channel = 0, volume = 100, pan = 64, velocity = 96, gate = 90, reverb = 40, chorus = 0;
    std::vector<std::pair<int, std::string>> lines;  // (line number, text)
};

// Compiles one Part into out: a tick cursor plus current octave, velocity, gate and last length
// carry from token to token across lines. Note-ons go straight into out.events and note-offs wait
// in offs_, so Compile must be followed by Merge.
class TrackWriter {
public:
    TrackWriter(const Header& h, const Part& p, MidiTrack& out) : h_(h), p_(p), out_(out) {
        velocity_ = p.velocity;
        gate_ = p.gate;
        // A beat is division * 4 / denominator ticks. For example, division 480 in 3/4 gives 480 *
        // 3 = 1440, and 6/8 gives 240 * 6 = 1440 as well.
        barTicks_ = h.division * 4 / h.denominator * h.numerator;
    }

    void Compile() {
        std::vector<std::pair<int, std::string>> tokens;
        for (const auto& [line, text] : p_.lines) {
            std::string spaced;
            // Spacing lets "[c4" or "(c4" split into tokens. ']' and ')' get a space only before
            // them, so "]:2" and ")x4" stay whole. For example, "(c4:8 d4)x2" becomes "( c4:8 d4
            // )x2".
            for (char c : text) {  // brackets, parentheses and bar lines stand alone
                if (c == '[' || c == '(' || c == '|') spaced += std::string(" ") + c + " ";
                else if (c == ']' || c == ')') spaced += std::string(" ") + c;
                else spaced += c;
            }
            std::istringstream words(spaced);
            std::string w;
            while (words >> w) tokens.push_back({line, w});
        }
        std::size_t i = 0;
        Sequence(tokens, i, false);
        // The track must end exactly on the last bar; any shorter or longer track fails.
        uint32_t end = static_cast<uint32_t>(h_.bars) * barTicks_;
        if (tick_ != end)
            throw Error("track " + p_.name + " lasts " + Beats(tick_) + " but the piece is " + std::to_string(h_.bars) +
                        " bars");
        out_.endTick = end;
    }

private:
    // Gives a 1-based bar and beat for messages. For example, tick 1680 at division 480 in 4/4 is
    // bar 1 (1680 / 1920 = 0) and beat 4.5 (1680 / 480 = 3.5).
    std::string Beats(uint32_t tick) const {
        uint32_t bar = tick / barTicks_;
        double beat = static_cast<double>(tick % barTicks_) / (h_.division * 4 / h_.denominator);
        char buf[64];
        std::snprintf(buf, sizeof buf, "bar %u beat %.3g", bar + 1, beat + 1);
        return buf;
    }

    [[noreturn]] void Fail(int line, const std::string& what) const {
        throw Error("line " + std::to_string(line) + " (track " + p_.name + "): " + what);
    }

    // Reads tokens up to the end, or to ")xN" when inside a group.
    void Sequence(const std::vector<std::pair<int, std::string>>& tokens, std::size_t& i, bool inGroup) {
        while (i < tokens.size()) {
            auto [line, tok] = tokens[i];
            // A ')' token is left unconsumed so the caller that opened the group can read its
            // "xN".
            if (tok[0] == ')') {
                if (!inGroup) Fail(line, "')' without '('");
                return;
            }
            ++i;
            // The group body is compiled once as it is read, leaving i on the closing token. Each
            // extra repeat re-reads the body from bodyStart with a scratch index, so "(c4:4)x3"
            // emits three quarter notes. State the body changes, such as octave, velocity or
            // length, carries into the next pass.
            if (tok == "(") {
                std::size_t bodyStart = i;
                Sequence(tokens, i, true);
                if (i >= tokens.size()) Fail(line, "'(' without ')'");
                const std::string& close = tokens[i].second;
                int times = 1;
                // ")x" followed by non-digits gives atoi 0, which the range check rejects. A bare
                // ")x" is only two characters long, so it reaches the "closes with" error instead.
                if (close.size() > 2 && close[1] == 'x') times = std::atoi(close.c_str() + 2);
                else if (close != ")") Fail(tokens[i].first, "a group closes with ')' or ')xN'");
                if (times < 1 || times > 64) Fail(tokens[i].first, "repeat count must lie within 1..64");
                std::size_t after = i + 1;
                for (int t = 1; t < times; ++t) {
                    std::size_t j = bodyStart;
                    Sequence(tokens, j, true);
                }
                i = after;
                continue;
            }
            Token(line, tok, tokens, i);
        }
        // Tokens ran out inside a group. The error uses the last token's line, or 0 if there are
        // no tokens.
        if (inGroup) Fail(tokens.empty() ? 0 : tokens.back().first, "'(' without ')'");
    }

    // Dispatch order matters. Rests need a bare "r" or "r:", so "rim" and "ride" fall through to
    // Key as drums. 'v' and 'q' count only when a digit follows.
    void Token(int line, const std::string& tok, const std::vector<std::pair<int, std::string>>& tokens,
               std::size_t& i) {
        if (tok == "|") {
            // A bar line only checks the position and emits nothing; the cursor must be a whole
            // number of bars in.
            if (tick_ % barTicks_) Fail(line, "bar line at " + Beats(tick_));
            return;
        }
        if (tok[0] == 'v' && tok.size() > 1 && std::isdigit(static_cast<unsigned char>(tok[1]))) {
            // Out-of-range values are clamped instead of rejected: v0 becomes 1 and v200 becomes
            // 127.
            velocity_ = std::clamp(std::atoi(tok.c_str() + 1), 1, 127);
            return;
        }
        if (tok[0] == 'q' && tok.size() > 1 && std::isdigit(static_cast<unsigned char>(tok[1]))) {
            gate_ = std::clamp(std::atoi(tok.c_str() + 1), 1, 100);
            return;
        }
        // Chord members are read up to the token starting with ']', whose suffix is the shared
        // length. "[c4 e4 g4]:2" gives three note-ons at one tick and moves the cursor once, by a
        // half note. Octaves carry between members.
        if (tok == "[") {
            std::vector<int> keys;
            while (i < tokens.size() && tokens[i].second[0] != ']') {
                std::string dummy;
                keys.push_back(Key(tokens[i].first, tokens[i].second, &dummy));
                // A member such as "e4:8" brings its own duration, which is refused.
                if (!dummy.empty()) Fail(tokens[i].first, "a duration goes after the closing ']'");
                ++i;
            }
            if (i >= tokens.size()) Fail(line, "'[' without ']'");
            std::string close = tokens[i++].second;
            // A bare "]" gives an empty suffix, which reuses the previous length.
            uint32_t len = Duration(line, close.substr(1));
            Sound(keys, len);
            return;
        }
        std::string rest;
        if (tok[0] == 'r' && (tok.size() == 1 || tok[1] == ':')) {
            tick_ += Duration(line, tok.substr(1));
            return;
        }
        int key = Key(line, tok, &rest);
        Sound({key}, Duration(line, rest));
    }

    // A pitch or drum name at the start of tok; the rest (":8" or "") goes to *rest.
    int Key(int line, const std::string& tok, std::string* rest) {
        std::string name = tok.substr(0, tok.find(':'));
        *rest = tok.substr(name.size());
        static const std::map<std::string, int> kDrums = {
            {"kick", 36}, {"snare", 38}, {"hat", 42}, {"ohat", 46}, {"phat", 44}, {"crash", 49},
            {"ride", 51}, {"tom1", 50}, {"tom2", 47}, {"tom3", 43}, {"clap", 39}, {"rim", 37},
            {"tamb", 54}, {"cowbell", 56}, {"shaker", 70}, {"splash", 55}, {"bell", 53}};
        // Drum names are checked before note letters, so "bell" and "cowbell" never parse as
        // notes.
        if (auto d = kDrums.find(name); d != kDrums.end()) return d->second;
        if (name.empty() || name[0] < 'a' || name[0] > 'g') Fail(line, "unknown token '" + tok + "'");
        static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};
        int semi = kSemis[name[0] - 'a'];
        std::size_t k = 1;
        // An accidental shifts the pitch by one semitone, possibly across an octave. "cb4" gives
        // -1, which is key 59, the same as b3.
        if (k < name.size() && name[k] == '#') ++semi, ++k;
        else if (k < name.size() && name[k] == 'b') --semi, ++k;
        // Only one octave digit is allowed, and it stays in octave_ for later notes that omit it.
        if (k < name.size()) {
            if (k + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[k])))
                Fail(line, "bad note '" + tok + "'");
            octave_ = name[k] - '0';
        }
        // c4 gives (4 + 1) * 12 + 0 = 60 and a4 gives 69. "b#9" gives 120 + 12 = 132, which is out
        // of range.
        int key = (octave_ + 1) * 12 + semi;
        if (key < 0 || key > 127) Fail(line, "note out of range '" + tok + "'");
        return key;
    }

    // ":8", ":4.", ":2+8", ":8t" or "" (the previous length).
    uint32_t Duration(int line, const std::string& text) {
        if (text.empty()) return lastLength_;
        if (text[0] != ':') Fail(line, "bad duration '" + text + "'");
        uint32_t total = 0;
        std::stringstream parts(text.substr(1));
        std::string part;
        while (std::getline(parts, part, '+')) {
            std::size_t used = 0;
            int d = 0;
            try {
                d = std::stoi(part, &used);
            } catch (...) {
                Fail(line, "bad duration '" + text + "'");
            }
            if (d != 1 && d != 2 && d != 4 && d != 8 && d != 16 && d != 32) Fail(line, "bad duration '" + text + "'");
            // At division 480, ":4" is 480, ":8" is 240, ":4." is 720 and ":8t" is 160. ":2+8"
            // sums 960 and 240 to make 1200.
            uint32_t len = static_cast<uint32_t>(h_.division * 4 / d);
            std::string mod = part.substr(used);
            if (mod == ".") len = len * 3 / 2;
            else if (mod == "t") len = len * 2 / 3;
            else if (!mod.empty()) Fail(line, "bad duration '" + text + "'");
            total += len;
        }
        // A bare ":" yields no parts and a total of 0, so it is rejected.
        if (total == 0) Fail(line, "bad duration '" + text + "'");
        // The remembered length is shared by notes, chords and rests that omit theirs.
        lastLength_ = total;
        return total;
    }

    void Sound(const std::vector<int>& keys, uint32_t len) {
        // A note sounds for gate percent of its length, and at least one tick: a quarter of 480 at
        // q90 ends 432 ticks later. All keys of a chord share this off tick.
        uint32_t off = tick_ + std::max<uint32_t>(1, len * static_cast<uint32_t>(gate_) / 100);
        for (int key : keys) {
            out_.events.push_back(MidiEvent::NoteOn(tick_, p_.channel, key, velocity_));
            offs_.push_back(MidiEvent::NoteOff(off, p_.channel, key));
        }
        tick_ += len;
    }

public:
    // Note-offs go before note-ons of the same tick, so a repeated key is not cut short.
    void Merge() {
        std::vector<MidiEvent> all = std::move(offs_);
        for (auto& e : out_.events) all.push_back(std::move(e));
        // Events sort by tick, then other events (rank 0), then note-offs (1), then note-ons (2).
        // Because the sort is stable, the track's name and controller events at tick 0 keep their
        // order ahead of the first notes.
        auto rank = [](const MidiEvent& e) { return (e.data[0] & 0xF0) == 0x90 ? 2 : (e.data[0] & 0xF0) == 0x80 ? 1 : 0; };
        std::stable_sort(all.begin(), all.end(), [&](const MidiEvent& a, const MidiEvent& b) {
            return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
        });
        out_.events = std::move(all);
    }

private:
    const Header& h_;
    const Part& p_;
    MidiTrack& out_;
    // Note-offs held apart from out.events until Merge folds them in.
    std::vector<MidiEvent> offs_;
    uint32_t barTicks_;
    uint32_t tick_ = 0;
    uint32_t lastLength_ = 0;
    int octave_ = 4, velocity_, gate_;
};

// The whole text must parse: "12a" stops at 2 of 3 characters and fails. Non-numbers, overflow and
// empty text throw in stoi, which sets used to 0 so they fail the same way.
int Value(const std::string& text, int line, int lo, int hi, const std::string& what) {
    std::size_t used = 0;
    int v = 0;
    try {
        v = std::stoi(text, &used);
    } catch (...) {
        used = 0;
    }
    if (used != text.size() || v < lo || v > hi)
        throw Error("line " + std::to_string(line) + ": " + what + " must be a whole number within " + std::to_string(lo) +
                    ".." + std::to_string(hi));
    return v;
}

// Lines are stripped of comments and blank ones are skipped. Header keywords apply only before the
// first track line. After that, every non-track line, including one starting with "tempo", becomes
// score text of the last part.
MidiFile Compose(std::istream& in) {
    Header h;
    std::vector<Part> parts;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        zogkit::StripComment(raw);
        std::istringstream words(raw);
        std::string head;
        if (!(words >> head)) continue;
        if (head == "track") {
            Part p;
            if (!(words >> p.name)) throw Error("line " + std::to_string(line) + ": track needs a name");
            std::string pair;
            while (words >> pair) {
                auto eq = pair.find('=');
                if (eq == std::string::npos) throw Error("line " + std::to_string(line) + ": expected key=value, got " + pair);
                std::string key = pair.substr(0, eq), v = pair.substr(eq + 1);
                if (key == "program") p.program = Value(v, line, 0, 127, key);
                else if (key == "channel") p.channel = Value(v, line, 0, 15, key);
                else if (key == "volume") p.volume = Value(v, line, 0, 127, key);
                else if (key == "pan") p.pan = Value(v, line, 0, 127, key);
                else if (key == "velocity") p.velocity = Value(v, line, 1, 127, key);
                else if (key == "gate") p.gate = Value(v, line, 1, 100, key);
                else if (key == "reverb") p.reverb = Value(v, line, 0, 127, key);
                else if (key == "chorus") p.chorus = Value(v, line, 0, 127, key);
                else throw Error("line " + std::to_string(line) + ": unknown track setting " + key);
            }
            parts.push_back(p);
            continue;
        }
        if (!parts.empty()) {
            parts.back().lines.push_back({line, raw});
            continue;
        }
        std::string v;
        // Takes the rest of the line after the keyword without its leading spaces, so a title may
        // contain spaces.
        std::getline(words >> std::ws, v);
        if (head == "tempo") h.tempo = Value(v, line, 20, 400, "tempo");
        else if (head == "division") h.division = Value(v, line, 24, 960, "division");
        else if (head == "bars") h.bars = Value(v, line, 1, 1000, "bars");
        else if (head == "title") h.title = v;
        else if (head == "time") {
            auto slash = v.find('/');
            if (slash == std::string::npos) throw Error("line " + std::to_string(line) + ": time is N/D");
            h.numerator = Value(v.substr(0, slash), line, 1, 32, "time numerator");
            h.denominator = Value(v.substr(slash + 1), line, 1, 32, "time denominator");
            // d & (d - 1) is zero only for powers of two: 8 & 7 = 0 passes, while 6 & 5 = 4 fails.
            if (h.denominator & (h.denominator - 1)) throw Error("line " + std::to_string(line) + ": time denominator must be a power of two");
        } else {
            throw Error("line " + std::to_string(line) + ": unknown header line '" + head + "'");
        }
    }
    if (h.bars == 0) throw Error("the score gives no 'bars'");
    if (parts.empty()) throw Error("the score has no track");
    if (parts.size() > 15) throw Error("at most 15 tracks");

    MidiFile file;
    file.format = 1;
    file.division = static_cast<uint16_t>(h.division);
    // The piece's length is bars times the same bar length TrackWriter uses, so the conductor
    // track ends where each part must end.
    uint32_t end = static_cast<uint32_t>(h.bars) * h.division * 4 / h.denominator * h.numerator;
    MidiTrack conductor;
    if (!h.title.empty()) conductor.events.push_back(MidiEvent::Text(0, 0x03, h.title));
    conductor.events.push_back(MidiEvent::TimeSignature(0, h.numerator, h.denominator));
    // Tempo is stored as microseconds per quarter: 140 gives 60000000 / 140 = 428571.
    conductor.events.push_back(MidiEvent::Tempo(0, static_cast<uint32_t>(60000000 / h.tempo)));
    conductor.endTick = end;
    file.tracks.push_back(conductor);
    for (const Part& p : parts) {
        MidiTrack t;
        t.events.push_back(MidiEvent::Text(0, 0x03, p.name));
        // Channel 9 (the drum channel) gets no program change; every other part starts with one.
        if (p.channel != 9) t.events.push_back(MidiEvent::Program(0, p.channel, p.program));
        // Controllers 7, 10, 91 and 93 set volume, pan, reverb and chorus at tick 0, before any
        // note.
        t.events.push_back(MidiEvent::Control(0, p.channel, 7, p.volume));
        t.events.push_back(MidiEvent::Control(0, p.channel, 10, p.pan));
        t.events.push_back(MidiEvent::Control(0, p.channel, 91, p.reverb));
        t.events.push_back(MidiEvent::Control(0, p.channel, 93, p.chorus));
        TrackWriter w(h, p, t);
        w.Compile();
        // Merge must follow Compile, or the note-offs gathered in offs_ never reach the track.
        w.Merge();
        file.tracks.push_back(std::move(t));
    }
    return file;
}

int Run(const std::vector<std::string>& args) {
    // Any Error from Compose is reported with its source's name, and that source's output file is
    // not written.
    return zogkit::ConvertSourcePairs("audio-midi", "audio-midi SCORE OUT.mid [SCORE OUT.mid ...]", args,
                                      [](std::istream& in) { return Compose(in).Write(); });
}

// Registers the command with the zogkit registry; its usage string shortens the one Run prints.
zogkit::Registrar reg{{"audio-midi", "audio-midi SCORE OUT.mid [...]",
                       "compose Standard MIDI files from text scores", Run}};

}  // namespace
