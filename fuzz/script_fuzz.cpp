// Fuzz target: input scripts (--input) as the run parses and plays them. A script that
// parses plays every line exactly once, in frame order, and each key it names is the key
// its token spells again (the token a recording writes for it).
#include <cstdint>
#include <string>

#include "app/record/InputScript.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<InputScript> script = ParseInputScript(text, error);
    if (!script) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
        return 0;
    }
    const InputScript& s = *script;
    FUZZ_CHECK(s.FrameSpan() >= 0);
    for (size_t i = 1; i < s.hashes.size(); ++i) FUZZ_CHECK(s.hashes[i - 1].frame < s.hashes[i].frame);

    ScriptPlayer player(s);
    size_t played = 0;
    long last = -1;
    for (const ScriptLine& line : s.lines) {
        FUZZ_CHECK(line.frame >= last);
        if (line.frame == last) continue;
        last = line.frame;
        for (const ScriptLine* l : player.LinesFor(line.frame)) {
            FUZZ_CHECK(l->frame == line.frame);
            ++played;
            for (const ScriptEvent& e : l->events) {
                if (e.kind != ScriptEvent::Kind::Key) continue;
                std::string again;
                std::optional<InputScript> one = ParseInputScript("0 " + KeyToken(e.key) + "\n", again);
                FUZZ_CHECK(one && one->lines.size() == 1 && one->lines[0].events.size() == 1);
                const KeyEvent& k = one->lines[0].events[0].key;
                FUZZ_CHECK(k.key == e.key.key && k.alt == e.key.alt && k.shift == e.key.shift &&
                           k.ctrl == e.key.ctrl && k.capsLock == e.key.capsLock);
            }
        }
    }
    FUZZ_CHECK(played == s.lines.size());
    return 0;
}
