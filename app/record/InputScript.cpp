// Input script parsing, playback and recording.
#include "app/record/InputScript.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "data/Scenes.h"
#include "media/formats/Utf8.h"
#include "media/util/WholeFile.h"

namespace {

// Strips blanks, tabs and carriage returns from both ends, but not newlines.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// substr clamps to s's length, so an s shorter than p simply compares unequal.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Parses "Alt+Shift+Keypad +" style key tokens.
std::optional<KeyEvent> ParseKey(std::string_view name) {
    // Modifiers may come in any order and repeat; passes continue until one strips nothing. For
    // "Ctrl+Alt+X", the first pass strips Ctrl+ and the second Alt+, leaving "X". A prefix is
    // stripped only when something follows it, so "Shift+" alone reaches KeyFromName whole.
    KeyEvent k;
    for (bool more = true; more;) {
        more = false;
        for (auto [prefix, flag] : {std::pair<std::string_view, bool*>{"Alt+", &k.alt}, {"Shift+", &k.shift},
                                    {"Ctrl+", &k.ctrl}, {"Caps+", &k.capsLock}}) {
            if (StartsWith(name, prefix) && name.size() > prefix.size()) {
                *flag = true;
                name.remove_prefix(prefix.size());
                more = true;
            }
        }
    }
    std::optional<Key> key = KeyFromName(name);
    if (!key) return std::nullopt;
    k.key = *key;
    return k;
}

// Needs exactly `digits` lowercase hex digits; uppercase fails. Sixteen digits fill 64 bits
// exactly, so the shifts cannot overflow.
bool ParseHex(std::string_view s, size_t digits, uint64_t& out) {
    if (s.size() != digits) return false;
    out = 0;
    for (char c : s) {
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        out = (out << 4) | static_cast<uint64_t>(d);
    }
    return true;
}

// "TOTAL NAME=SHORT...": 16 hex digits, then 8 per field.
std::optional<RecordedHash> ParseHash(std::string_view rest, long frame, std::string& error) {
    // The first token is the total; each later token adds one changed field hash in the order
    // written.
    RecordedHash h;
    h.frame = frame;
    bool first = true;
    while (!(rest = Trim(rest)).empty()) {
        size_t end = rest.find_first_of(" \t");
        std::string_view tok = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        if (first) {
            if (!ParseHex(tok, 16, h.total)) {
                error = "a hash is 16 hex digits";
                return std::nullopt;
            }
            first = false;
            continue;
        }
        size_t eq = tok.find('=');
        uint64_t v = 0;
        // eq == 0 rejects an empty name such as "=0000abcd".
        if (eq == 0 || eq == std::string_view::npos || !ParseHex(tok.substr(eq + 1), 8, v)) {
            error = "a field hash is NAME= and 8 hex digits";
            return std::nullopt;
        }
        h.changed.emplace_back(std::string(tok.substr(0, eq)), static_cast<uint32_t>(v));
    }
    // Nothing at all followed "hash:".
    if (first) {
        error = "hash: needs a value";
        return std::nullopt;
    }
    return h;
}

}  // namespace

// Writes modifiers as Alt, Ctrl, Shift, Caps; ParseKey accepts any order, so the token reads back
// as the same KeyEvent.
std::string KeyToken(const KeyEvent& key) {
    std::string t = "key:";
    if (key.alt) t += "Alt+";
    if (key.ctrl) t += "Ctrl+";
    if (key.shift) t += "Shift+";
    if (key.capsLock) t += "Caps+";
    t += KeyName(key.key);
    return t;
}

// Reads line by line, and the first error ends the parse with "line N: " in error. Order rules:
// the header and settings: lines come before any frame line, frame numbers never decrease, and
// nothing but blanks and comments may follow the end line.
std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    long lineNo = 0;
    long lastFrame = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string_view line = raw;
        // A UTF-8 byte order mark is dropped only at the start of the first line.
        if (lineNo == 1 && StartsWith(line, "\xEF\xBB\xBF")) line.remove_prefix(3);
        // Handled before comment stripping, so a '#' inside a settings value is kept.
        if (StartsWith(line, "settings:")) {
            // A line of the settings file, kept whole: no comment, no trimming.
            if (!script.lines.empty() || !script.hashes.empty() || script.hashesEnd || script.end)
                return fail("settings: lines come before the first frame");
            std::string_view value = line.substr(9);
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.remove_suffix(1);
            if (!script.settings) script.settings.emplace();
            // A settings file is small; a bound keeps a damaged recording from eating the memory.
            if (script.settings->size() + value.size() > kMaxSettingsText) return fail("the settings: lines are too long");
            *script.settings += value;
            *script.settings += "\n";
            continue;
        }
        // Comments end a line, except inside the rest-of-line tokens text: and answer:
        // (a token starts the line or follows a blank; "menu:atext:" is no such token).
        size_t hash = line.find('#');
        // restStart is where the first text: or answer: token begins. In "5 text:a#b", the '#'
        // lies after restStart and stays part of the text; in "5 key:A # text:x", it comes first
        // and cuts the line.
        size_t restStart = std::string_view::npos;
        for (size_t at = 0; at < line.size() && restStart == std::string_view::npos; ++at)
            if ((at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') &&
                (StartsWith(line.substr(at), "text:") || StartsWith(line.substr(at), "answer:")))
                restStart = at;
        if (hash != std::string_view::npos && (restStart == std::string_view::npos || hash < restStart))
            line = line.substr(0, hash);
        // Only the left side is trimmed: "text: " types a blank.
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        // Blank and comment-only lines are skipped before the end check, so comments may follow
        // the end line.
        if (Trim(line).empty()) continue;
        if (script.end) return fail("nothing may follow the end line");
        // "end" must stand alone or be followed by a blank, so a token such as "ending" falls
        // through to the frame-line parse.
        if (StartsWith(line, "end") && (line.size() == 3 || line[3] == ' ' || line[3] == '\t')) {
            // The header must have set version 2 or more.
            if (script.version < 2) return fail("an end line belongs to a zog-replay 2 recording");
            RecordedEnd end;
            bool haveFrames = false;
            for (std::string_view rest = Trim(line.substr(3)); !rest.empty();) {
                size_t cut = rest.find_first_of(" \t");
                std::string_view tok = rest.substr(0, cut);
                rest = cut == std::string_view::npos ? std::string_view() : Trim(rest.substr(cut));
                if (StartsWith(tok, "frames=")) {
                    std::string_view v = tok.substr(7);
                    // The count may reach kMaxScriptFrame + 1, since it is one more than the last
                    // frame number.
                    auto [q, ec2] = std::from_chars(v.data(), v.data() + v.size(), end.frames);
                    if (ec2 != std::errc() || q != v.data() + v.size() || end.frames < 0 ||
                        end.frames > kMaxScriptFrame + 1)
                        return fail("end frames= takes a frame count");
                    haveFrames = true;
                } else if (StartsWith(tok, "hash=")) {
                    uint64_t h = 0;
                    if (!ParseHex(tok.substr(5), 16, h)) return fail("end hash= takes 16 hex digits");
                    end.hash = h;
                } else {
                    return fail("unknown end field '" + std::string(tok) + "'");
                }
            }
            if (!haveFrames) return fail("the end line needs frames=");
            if (end.frames < script.FrameSpan())
                return fail("the end line counts fewer frames than the recording holds");
            script.end = end;
            continue;
        }
        // The header must precede every frame line and settings: line, and may appear once.
        if (StartsWith(line, "zog-replay")) {
            if (!script.lines.empty() || script.headerLine || script.settings)
                return fail("the replay header must come first");
            {
                // "zog-replay VERSION": only the versions this game writes are read.
                std::string_view v = Trim(line.substr(10));
                // The version is only the first word after "zog-replay"; the fields follow.
                v = v.substr(0, v.find_first_of(" \t"));
                int version = 0;
                auto [q, ec2] = std::from_chars(v.data(), v.data() + v.size(), version);
                if (ec2 != std::errc() || q != v.data() + v.size() || version < 1 || version > kReplayVersion)
                    return fail("unknown replay version '" + std::string(v) + "' (this game reads 1 to " +
                                std::to_string(kReplayVersion) + ")");
                script.version = version;
            }
            // Header fields "name=value", separated by blanks; a replay starts a run only
            // where the command line's --level and --scene could.
            auto field = [&](std::string_view name, uint64_t lo, uint64_t hi, std::optional<uint64_t>& out) {
                size_t at = line.find(name);
                if (at == std::string_view::npos) return true;
                std::string_view v = line.substr(at + name.size());
                uint64_t n = 0;
                auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                if (ec != std::errc() || n < lo || n > hi) return false;
                out = n;
                return true;
            };
            std::optional<uint64_t> level, scene;
            // The seed goes straight into script.seed; level and scene go through range-checked
            // temporaries first.
            if (!field(" seed=", 0, UINT64_MAX, script.seed)) return fail("bad seed");
            if (!field(" level=", 0, 1'000'000, level)) return fail("level= takes a level index 0..1000000");
            if (!field(" scene=", 1, kSceneCount, scene))
                return fail("scene= takes a scene number " + SceneRangeText());
            if (level) script.level = static_cast<int>(*level);
            if (scene) script.scene = static_cast<int>(*scene);
            script.headerLine = lineNo;
            continue;
        }
        ScriptLine sl;
        sl.lineNo = lineNo;
        // The frame number is everything up to the first blank or tab.
        size_t sp = line.find_first_of(" \t");
        std::string_view frameText = line.substr(0, sp);
        auto [p, ec] = std::from_chars(frameText.data(), frameText.data() + frameText.size(), sl.frame);
        if (ec != std::errc() || p != frameText.data() + frameText.size() || sl.frame < 0)
            return fail("a line starts with a frame number");
        // As many frames as --frames allows; a larger number would overflow the span.
        if (sl.frame > kMaxScriptFrame) return fail("frame numbers go up to " + std::to_string(kMaxScriptFrame));
        // Equal frame numbers are allowed: one frame may take several lines.
        if (sl.frame < lastFrame) return fail("frame numbers must not decrease");
        lastFrame = sl.frame;
        std::string_view rest = line.substr(sp == std::string_view::npos ? line.size() : sp);
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        // After hash:end, no hash line of any kind may follow, including a second hash:end.
        if (StartsWith(rest, "hash:") && script.hashesEnd) return fail("no hash may follow hash:end");
        // Marks the frame from which the recording kept no hashes.
        if (Trim(rest) == "hash:end") {
            script.hashesEnd = sl.frame;
            continue;
        }
        if (StartsWith(rest, "hash:")) {
            std::optional<RecordedHash> h = ParseHash(rest.substr(5), sl.frame, error);
            if (!h) return fail(error);
            // Frames never decrease, so comparing with the last hash catches every duplicate
            // frame.
            if (!script.hashes.empty() && script.hashes.back().frame == sl.frame)
                return fail("frame " + std::to_string(sl.frame) + " has two hashes");
            script.hashes.push_back(std::move(*h));
            continue;
        }
        // namesStates tells "none", which sets the held set to 0, from a line naming no state,
        // which leaves sl.held as constructed.
        InputSet held = 0;
        bool namesStates = false;
        while (!rest.empty()) {
            // text: and answer: take the rest of the line, blanks and '#' included, so they must
            // be the line's last token.
            if (StartsWith(rest, "text:") || StartsWith(rest, "answer:")) {
                ScriptEvent e;
                bool isText = StartsWith(rest, "text:");
                e.kind = isText ? ScriptEvent::Kind::Text : ScriptEvent::Kind::Answer;
                e.value = std::string(rest.substr(isText ? 5 : 7));
                // A recording could not give it back: its lines end there.
                if (e.value.find('\r') != std::string::npos)
                    return fail(std::string(isText ? "text:" : "answer:") + " holds a carriage return");
                sl.events.push_back(std::move(e));
                break;
            }
            size_t end = rest.find_first_of(" \t");
            std::string_view tok = rest.substr(0, end);
            std::string_view after = end == std::string_view::npos ? std::string_view() : rest.substr(end);
            while (!after.empty() && (after.front() == ' ' || after.front() == '\t')) after.remove_prefix(1);
            // A remainder of only blanks or carriage returns counts as empty.
            if (Trim(after).empty()) after = {};
            if (StartsWith(tok, "key:")) {
                // Key names may hold one blank ("Keypad +", "Left Shift"): take the longer
                // name when the next word completes one.
                std::optional<KeyEvent> k;
                if (!after.empty()) {
                    size_t end2 = after.find_first_of(" \t");
                    std::string two = std::string(tok.substr(4)) + " " + std::string(after.substr(0, end2));
                    if ((k = ParseKey(two)))
                        after = end2 == std::string_view::npos ? std::string_view() : Trim(after.substr(end2));
                }
                if (!k) k = ParseKey(tok.substr(4));
                if (!k) return fail("unknown key '" + std::string(tok.substr(4)) + "'");
                ScriptEvent e;
                e.kind = ScriptEvent::Kind::Key;
                e.key = *k;
                sl.events.push_back(e);
            } else if (StartsWith(tok, "menu:")) {
                // The item name is the rest of the token, up to the next blank.
                if (tok.size() == 5) return fail("menu: needs an item name");
                // No item is named so, and a recording could not give it back at a line's end.
                if (tok.find('\r') != std::string_view::npos) return fail("menu: holds a carriage return");
                ScriptEvent e;
                e.kind = ScriptEvent::Kind::Menu;
                e.value = std::string(tok.substr(5));
                sl.events.push_back(std::move(e));
            } else if (StartsWith(tok, "pad:")) {
                std::optional<PadInput> p = PadInputFromName(tok.substr(4));
                if (!p) return fail("unknown gamepad input '" + std::string(tok.substr(4)) + "'");
                ScriptEvent e;
                e.kind = ScriptEvent::Kind::Pad;
                e.pad = *p;
                sl.events.push_back(e);
            } else if (StartsWith(tok, "hash:")) {
                return fail("hash: stands alone on its line");
            } else if (StartsWith(tok, "tick:")) {
                uint32_t t = 0;
                std::string_view v = tok.substr(5);
                auto [q, ec2] = std::from_chars(v.data(), v.data() + v.size(), t);
                if (ec2 != std::errc() || q != v.data() + v.size()) return fail("bad tick");
                // A second tick: on the same line replaces the first.
                sl.tick = t;
            } else if (tok == "none") {
                namesStates = true;
            } else if (std::optional<InputState> s = InputStateFromName(tok)) {
                namesStates = true;
                // Each named state adds its bit; the order of the names does not matter.
                held |= Bit(*s);
            } else {
                return fail("unknown token '" + std::string(tok) + "'");
            }
            rest = after;
        }
        if (namesStates) sl.held = held;
        script.lines.push_back(std::move(sl));
    }
    return script;
}

// The file is read whole, up to 256 MiB. Every parse error gets the path in front.
std::optional<InputScript> LoadInputScript(const std::string& path, std::string& error) {
    // Scripts are small; a bound keeps a wrong file name from eating the memory.
    constexpr std::uintmax_t kMaxBytes = 256u << 20;
    ReadFailure failure;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(path, kMaxBytes, &failure);
    if (!bytes) {
        error = failure == ReadFailure::TooLarge ? path + " is too large for an input script"
                                                 : ReadFailureText(path, failure);
        return std::nullopt;
    }
    std::optional<InputScript> s = ParseInputScript(std::string(bytes->begin(), bytes->end()), error);
    if (!s) error = path + ": " + error;
    return s;
}

// The cursor only moves forward, so calls must come with non-decreasing frames. Lines of a frame
// passed over are dropped. With lines at frames 3, 3 and 5: LinesFor(3) returns both 3s, then
// LinesFor(4) returns none and stops before 5.
std::vector<const ScriptLine*> ScriptPlayer::LinesFor(long frame) {
    std::vector<const ScriptLine*> out;
    while (next_ < script_.lines.size() && script_.lines[next_].frame <= frame) {
        if (script_.lines[next_].frame == frame) out.push_back(&script_.lines[next_]);
        ++next_;
    }
    return out;
}

ReplayRecorder::ReplayRecorder(uint64_t seed, std::optional<int> level, std::optional<int> scene) {
    text_ = "zog-replay " + std::to_string(kReplayVersion) + " seed=" + std::to_string(seed);
    if (level) text_ += " level=" + std::to_string(*level);
    if (scene) text_ += " scene=" + std::to_string(*scene);
    text_ += "\n";
    // headerEnd_ is where Settings later inserts its lines.
    headerEnd_ = text_.size();
}

// Only the first call writes. Each ini line becomes one settings: line with its carriage return
// dropped. A text ending in "\n" makes no empty last line, and an empty text writes nothing.
void ReplayRecorder::Settings(const std::string& iniText) {
    if (settingsWritten_) return;
    settingsWritten_ = true;
    std::string lines;
    for (size_t at = 0; at < iniText.size();) {
        size_t end = iniText.find('\n', at);
        std::string_view line(iniText.data() + at, (end == std::string::npos ? iniText.size() : end) - at);
        at = end == std::string::npos ? iniText.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines += "settings:";
        lines += line;
        lines += "\n";
    }
    // Boxes answered during start-up may already stand after the header.
    text_.insert(headerEnd_, lines);
    // lastFrameStart_ is an offset into text_, so it moves by the inserted length once a frame
    // line exists (lastFrame_ starts below 0 until then).
    if (lastFrame_ >= 0) lastFrameStart_ += lines.size();
}

// Keeps the offset of the first line of the latest frame, so End can cut that frame's lines.
void ReplayRecorder::Line(long frame, const std::string& line) {
    if (frame != lastFrame_) {
        lastFrame_ = frame;
        lastFrameStart_ = text_.size();
    }
    text_ += line;
    text_ += "\n";
}

void ReplayRecorder::Key(long frame, const KeyEvent& key) { Line(frame, std::to_string(frame) + " " + KeyToken(key)); }

void ReplayRecorder::Text(long frame, char32_t character) {
    std::string line = std::to_string(frame) + " text:";
    utf8::Append(line, character);
    Line(frame, line);
}

void ReplayRecorder::Pad(long frame, PadInput input) {
    Line(frame, std::to_string(frame) + " pad:" + std::string(PadInputName(input)));
}

void ReplayRecorder::Menu(long frame, const std::string& item) {
    Line(frame, std::to_string(frame) + " menu:" + item);
}

void ReplayRecorder::Answer(long frame, const std::string& answer) {
    std::string clean;
    // A line break would end the script line, and the parser rejects carriage returns, so both
    // become blanks.
    for (char c : answer) clean += (c == '\n' || c == '\r') ? ' ' : c;
    Line(frame, std::to_string(frame) + " answer:" + clean);
}

void ReplayRecorder::Tick(long frame, uint32_t tick) {
    Line(frame, std::to_string(frame) + " tick:" + std::to_string(tick));
}

void ReplayRecorder::Held(long frame, InputSet held) {
    // Held states are written only when they change. Playback sets sl.held only on lines that name
    // states, so the written set stands until the next such line.
    if (held == lastHeld_) return;
    lastHeld_ = held;
    std::string line = std::to_string(frame);
    // An empty set is written as "none" so the parser sets sl.held to 0 rather than leaving it
    // unset.
    if (held == 0) line += " none";
    for (int s = 0; s < kInputStateCount; ++s)
        if (held & Bit(static_cast<InputState>(s))) line += " " + std::string(InputStateName(static_cast<InputState>(s)));
    Line(frame, line);
}

void ReplayRecorder::Hash(long frame, const StateHash& hash) {
    // The closing line carries the last one, kept or not.
    lastTotal_ = hash.total;
    hashed_ = true;
    if (hashesEnded_) return;
    // An hours-long recording in a window keeps its input but no longer its hashes.
    if (text_.size() >= kMaxHashedBytes) {
        hashesEnded_ = true;
        Line(frame, std::to_string(frame) + " hash:end");
        return;
    }
    std::string line = std::to_string(frame) + " hash:" + HashHex(hash.total);
    const std::vector<std::string>& names = StateHashFieldNames();
    // After the first hash, each line lists only the fields whose short hash changed, matching how
    // HashCheck accumulates fields_.
    lastFields_.resize(hash.fields.size(), 0);
    for (size_t i = 0; i < hash.fields.size() && i < names.size(); ++i) {
        uint32_t v = ShortFieldHash(hash.fields[i]);
        if (!firstHash_ && v == lastFields_[i]) continue;
        lastFields_[i] = v;
        line += " " + names[i] + "=" + ShortHashHex(v);
    }
    firstHash_ = false;
    Line(frame, line);
}

void ReplayRecorder::End(long framesRun) {
    if (ended_) return;
    ended_ = true;
    // Frames run are 0 to framesRun - 1. If the latest lines belong to frame framesRun or later,
    // that frame's lines are cut; for example, lines at frame 100 are cut when framesRun is 100.
    if (lastFrame_ >= framesRun) text_.resize(lastFrameStart_);
    // A bare line for the last frame, such as "99" when framesRun is 100, holds the last frame
    // number so the end line's count can be checked against it.
    if (framesRun > 0) text_ += std::to_string(framesRun - 1) + "  # last frame\n";
    // The closing line: a recording cut anywhere before it is known to be cut.
    text_ += "end frames=" + std::to_string(framesRun);
    if (hashed_) text_ += " hash=" + HashHex(lastTotal_);
    text_ += "\n";
}

bool ReplayRecorder::Save(const std::string& path, std::string* why) const { return WriteWholeFile(path, text_, why); }
