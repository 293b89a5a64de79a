// Fuzz target: replay files (--replay), header line included. A replay that parses starts
// only where the command line could start a run, its recorded hashes stand in frame
// order, and what it plays, recorded again as a run records it, reads back to the same
// start and the same input frame by frame.
#include <cstdint>
#include <string>
#include <vector>

#include "app/record/InputScript.h"
#include "fuzz/FuzzCheck.h"
#include "media/formats/Utf8.h"

namespace {

// What a run does with the script, one entry per effect, as the run applies it: the
// frame's answers first, then per line the clock, the held set (when it changes), keys,
// menu clicks and each typed character.
std::vector<std::string> Effects(const InputScript& s) {
    std::vector<std::string> out;
    InputSet held = 0;
    ScriptPlayer player(s);
    long last = -1;
    for (const ScriptLine& first : s.lines) {
        if (first.frame == last) continue;
        last = first.frame;
        std::string f = std::to_string(first.frame) + " ";
        std::vector<const ScriptLine*> lines = player.LinesFor(first.frame);
        for (const ScriptLine* l : lines)
            for (const ScriptEvent& e : l->events)
                if (e.kind == ScriptEvent::Kind::Answer) out.push_back(f + "answer " + e.value);
        for (const ScriptLine* l : lines) {
            if (l->tick) out.push_back(f + "tick " + std::to_string(*l->tick));
            if (l->held && *l->held != held) {
                held = *l->held;
                out.push_back(f + "held " + std::to_string(held));
            }
            for (const ScriptEvent& e : l->events) {
                switch (e.kind) {
                    case ScriptEvent::Kind::Answer: break;
                    case ScriptEvent::Kind::Key: out.push_back(f + KeyToken(e.key)); break;
                    case ScriptEvent::Kind::Menu: out.push_back(f + "menu " + e.value); break;
                    case ScriptEvent::Kind::Pad: out.push_back(f + "pad " + std::string(PadInputName(e.pad))); break;
                    case ScriptEvent::Kind::Text:
                        for (size_t i = 0; i < e.value.size();) out.push_back(f + "char " + std::to_string(utf8::Decode(e.value, i)));
                        break;
                }
            }
        }
    }
    return out;
}

// The replay a run of the script records (without the state hashes, which need the game).
std::string Record(const InputScript& s) {
    ReplayRecorder rec(s.seed.value_or(1), s.level, s.scene);
    ScriptPlayer player(s);
    long last = -1;
    for (const ScriptLine& first : s.lines) {
        if (first.frame == last) continue;
        last = first.frame;
        long frame = first.frame;
        std::vector<const ScriptLine*> lines = player.LinesFor(frame);
        // A box takes the answer when it opens; here, before the frame's other input.
        for (const ScriptLine* l : lines)
            for (const ScriptEvent& e : l->events)
                if (e.kind == ScriptEvent::Kind::Answer) rec.Answer(frame, e.value);
        for (const ScriptLine* l : lines) {
            if (l->tick) rec.Tick(frame, *l->tick);
            if (l->held) rec.Held(frame, *l->held);
            for (const ScriptEvent& e : l->events) {
                switch (e.kind) {
                    case ScriptEvent::Kind::Answer: break;
                    case ScriptEvent::Kind::Key: rec.Key(frame, e.key); break;
                    case ScriptEvent::Kind::Menu: rec.Menu(frame, e.value); break;
                    case ScriptEvent::Kind::Pad: rec.Pad(frame, e.pad); break;
                    case ScriptEvent::Kind::Text:
                        for (size_t i = 0; i < e.value.size();) rec.Text(frame, utf8::Decode(e.value, i));
                        break;
                }
            }
        }
    }
    rec.End(s.FrameSpan());
    return rec.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<InputScript> replay = ParseInputScript(text, error);
    if (!replay) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    const InputScript& r = *replay;
    // The header starts a run only where the command line's --level and --scene can.
    if (r.level) FUZZ_CHECK(*r.level >= 0 && *r.level <= 1'000'000);
    if (r.scene) FUZZ_CHECK(*r.scene >= 1 && *r.scene <= 11);
    for (size_t i = 1; i < r.hashes.size(); ++i) FUZZ_CHECK(r.hashes[i - 1].frame < r.hashes[i].frame);
    if (r.hashesEnd && !r.hashes.empty()) FUZZ_CHECK(r.hashes.back().frame <= *r.hashesEnd);

    std::string recorded = Record(r);
    std::optional<InputScript> again = ParseInputScript(recorded, error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->seed == r.seed.value_or(1) && again->level == r.level && again->scene == r.scene);
    FUZZ_CHECK(again->FrameSpan() == r.FrameSpan());
    FUZZ_CHECK(Effects(*again) == Effects(r));
    return 0;
}
