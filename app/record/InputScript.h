// Input scripts and replays: what the player did, frame by frame.
//
// UTF-8 text; '#' starts a comment; an optional first line "zog-replay 1 seed=N"
// (with "level=L" and "scene=S" when the run started there);
// every other line is "FRAME TOKEN...", FRAME counting from 0 and never decreasing.
// Tokens: input state names (Up Down Left Right Button1..Button32) replace the held
// set from that frame on; "none" releases all; "key:NAME" presses one key (NAME as the
// keyboard layer spells it, optionally after "Alt+", "Shift+", "Ctrl+", "Caps+");
// "pad:NAME" presses one gamepad input (South, Start, DPadUp ...);
// "text:STRING" types the rest of the line; "menu:ITEM" clicks a menu item;
// "answer:TEXT" (rest of the line) answers the next modal box; "tick:MS" sets the
// clock at the start of that frame. A line with no state token leaves the held set.
// A recording also carries, after each frame that ran, "FRAME hash:TOTAL NAME=SHORT..."
// on a line of its own: the frame's state hash (16 hex digits) and the short hashes
// (8 hex digits) of the state fields that changed since the previous hash line (all of
// them on the first); "FRAME hash:end" where a very long recording stopped keeping
// them. Scripts without hash lines are plain input. A "zog-replay 2" recording closes
// with "end frames=N hash=TOTAL" (frames run, the last frame's state hash); nothing may
// follow it. Version 1 recordings have no such line.
// A recording made by this game also carries, between the header and the first frame,
// the settings file's text in force when its run started, one "settings:LINE" a line
// (the rest of the line is the file's line, '#' included); a replay reads those values
// instead of the "zog.ini" beside it, and saves nothing. Older recordings have none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/record/StateHash.h"
#include "media/platform/InputBindings.h"
#include "media/platform/InputStates.h"
#include "media/platform/Keys.h"

struct ScriptEvent {
    enum class Kind { Key, Text, Menu, Answer, Pad };
    Kind kind = Kind::Key;
    KeyEvent key;       // Kind::Key
    PadInput pad = PadInput::None;  // Kind::Pad
    std::string value;  // text, menu item or answer
};

struct ScriptLine {
    long frame = 0;
    long lineNo = 0;  // in the script's text, counting from 1, for messages
    std::optional<InputSet> held;  // set: replaces the held states
    std::optional<uint32_t> tick;  // set: the clock at the start of the frame
    std::vector<ScriptEvent> events;
};

// The state hash recorded after one frame.
struct RecordedHash {
    long frame = 0;
    uint64_t total = 0;
    std::vector<std::pair<std::string, uint32_t>> changed;  // field name, short hash
};

// The closing line of a recording: "end frames=N hash=TOTAL" (the state hash after the
// last frame that ran; none when no frame did).
struct RecordedEnd {
    long frames = 0;
    std::optional<uint64_t> hash;
};

// The recording format written: 2 closes with an end line; 1 (read still) has none.
constexpr int kReplayVersion = 2;

struct InputScript {
    int version = 0;  // the header's; 0 without a header
    std::optional<uint64_t> seed;
    std::optional<int> level;  // the run's starting level and scene, when it chose them
    std::optional<int> scene;
    long headerLine = 0;  // the "zog-replay" line, when there is one
    std::vector<ScriptLine> lines;
    std::vector<RecordedHash> hashes;  // by frame, ascending
    std::optional<long> hashesEnd;     // the frame from which on none were kept
    std::optional<RecordedEnd> end;    // the closing line, when the recording has one
    std::optional<std::string> settings;  // the settings file's text the run started with

    // The number of frames the script spans (last frame + 1; 0 when empty).
    long FrameSpan() const {
        long last = -1;
        if (!lines.empty()) last = lines.back().frame;
        if (!hashes.empty() && hashes.back().frame > last) last = hashes.back().frame;
        if (end && end->frames - 1 > last) last = end->frames - 1;
        return last + 1;
    }
};

// The most text the settings: lines of one recording may hold, in bytes.
constexpr size_t kMaxSettingsText = 1u << 20;

// The last frame a script may name (--frames allows as many).
constexpr long kMaxScriptFrame = 1'000'000'000;

// Parses a script; on a malformed line returns nothing and sets error ("line N: ...").
std::optional<InputScript> ParseInputScript(const std::string& text, std::string& error);
std::optional<InputScript> LoadInputScript(const std::string& path, std::string& error);

// Plays a script back frame by frame.
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}
    // The lines of frame n, in order (call with n increasing).
    std::vector<const ScriptLine*> LinesFor(long frame);
    const InputScript& Script() const { return script_; }

private:
    InputScript script_;
    size_t next_ = 0;
};

// Writes what happened in a run as a replay: the player's input in a window, the
// script's in a scripted or headless run, and the state hash after every frame.
class ReplayRecorder {
public:
    ReplayRecorder(uint64_t seed, std::optional<int> level = {}, std::optional<int> scene = {});
    // Events that arrive before frame n runs belong to frame n.
    void Key(long frame, const KeyEvent& key);
    void Text(long frame, char32_t character);
    void Menu(long frame, const std::string& item);
    void Pad(long frame, PadInput input);
    void Answer(long frame, const std::string& answer);
    void Tick(long frame, uint32_t tick);
    void Held(long frame, InputSet held);  // recorded only when it changes
    // The settings file's text in force at the start, set once after start-up; it goes
    // right after the header, before any frame's line.
    void Settings(const std::string& iniText);
    // Written until the replay holds kMaxHashedBytes; then one "hash:end" line.
    void Hash(long frame, const StateHash& hash);
    static constexpr size_t kMaxHashedBytes = 64u << 20;
    // Closes the script with the run's length. What arrived for a frame that never ran
    // (the key or the menu click that closed the window) is left out: a replay holds the
    // frames that ran, in frame order, however the run ended.
    void End(long framesRun);
    const std::string& Text() const { return text_; }
    bool Save(const std::string& path, std::string* why = nullptr) const;

private:
    // Appends one line of frame n.
    void Line(long frame, const std::string& line);

    std::string text_;
    size_t headerEnd_ = 0;        // where the header line ends in text_
    bool settingsWritten_ = false;
    long lastFrame_ = -1;         // the frame of the last line
    size_t lastFrameStart_ = 0;   // where that frame's lines begin in text_
    InputSet lastHeld_ = 0;
    std::vector<uint32_t> lastFields_;  // short field hashes of the last hash line
    bool firstHash_ = true;
    bool hashesEnded_ = false;
    bool ended_ = false;
    uint64_t lastTotal_ = 0;  // the state hash of the last frame hashed
    bool hashed_ = false;
};

std::string KeyToken(const KeyEvent& key);
