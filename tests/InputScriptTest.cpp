// Input scripts and replays: parsing, errors and the recorder's round trip.
#include <gtest/gtest.h>

#include "app/record/InputScript.h"

namespace {

// The script shows the format: a "zog-replay VERSION seed= level= scene=" header, '#' comments,
// and lines "FRAME token..." whose tokens are state names, none, key:, menu:, text:, answer: and
// tick:.
TEST(InputScript, ParsesStatesKeysTextMenusAndAnswers) {
    std::string error;
    auto s = ParseInputScript(
        "zog-replay 1 seed=42 level=3 scene=4\n"
        "# a comment line\n"
        "0 Right Button1   # run and fire\n"
        "3 key:Escape key:Keypad + key:Alt+Return\n"
        "3 menu:GamePause\n"
        "5 none\n"
        "6 text:hide menu # not a comment\n"
        "7 answer:yes\n"
        "8 tick:12345 Left\n",
        error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->seed, 42u);
    EXPECT_EQ(s->level, 3);
    EXPECT_EQ(s->scene, 4);
    // The header and the comment-only line give no line, so the eight text lines leave seven.
    ASSERT_EQ(s->lines.size(), 7u);
    EXPECT_EQ(s->lines[0].held, Bit(isRight) | Bit(Button(1)));
    ASSERT_EQ(s->lines[1].events.size(), 3u);
    // A line of events alone leaves held empty, while a "none" line holds an explicit empty set.
    EXPECT_FALSE(s->lines[1].held.has_value());
    EXPECT_EQ(s->lines[1].events[0].key.key, Key::Escape);
    // "key:Keypad +" is read as one key even though it contains a space, so the line still holds
    // exactly three events.
    EXPECT_EQ(s->lines[1].events[1].key.key, Key::KeypadPlus);
    // "Alt+Return" gives the key Return with its alt flag set.
    EXPECT_EQ(s->lines[1].events[2].key.key, Key::Return);
    EXPECT_TRUE(s->lines[1].events[2].key.alt);
    EXPECT_EQ(s->lines[2].events[0].value, "GamePause");
    EXPECT_EQ(s->lines[3].held, InputSet{0});
    EXPECT_EQ(s->lines[4].events[0].kind, ScriptEvent::Kind::Text);
    // text: takes the rest of the line, spaces and '#' included, so no comment is cut off it.
    EXPECT_EQ(s->lines[4].events[0].value, "hide menu # not a comment");
    EXPECT_EQ(s->lines[5].events[0].kind, ScriptEvent::Kind::Answer);
    EXPECT_EQ(s->lines[6].tick, 12345u);
    EXPECT_EQ(s->lines[6].held, Bit(isLeft));
    // Without an end line, FrameSpan is the last frame plus one: the last line is at frame 8,
    // giving 9.
    EXPECT_EQ(s->FrameSpan(), 9);
}

// Each case pairs a bad script with a fragment that its error must contain; errors name the
// failing line as "line N".
TEST(InputScript, RejectsMalformedLines) {
    // The cases cover the parser's rules: frames never decrease and stay at or below 1000000000; a
    // hash is 16 lower-case hex digits, stands alone, comes at most once a frame and never after
    // hash:end; hash fields are NAME= with 8 hex digits; menu, text and answer values hold no
    // carriage return; scene is 1..11, level 0..1000000 and seed is non-negative; only versions 1
    // and 2 are read; an end line needs version 2 and must be last; the header and settings come
    // before any frame.
    const std::pair<const char*, const char*> cases[] = {
        {"x Up\n", "line 1"},
        {"2 Up\n1 Down\n", "line 2: frame numbers must not decrease"},
        {"0 Jump\n", "unknown token 'Jump'"},
        {"0 key:NoSuchKey\n", "unknown key"},
        {"0 Up\nzog-replay 1 seed=1\n", "header"},
        {"-1 Up\n", "line 1"},
        {"0 tick:abc\n", "bad tick"},
        {"0 menu:\n", "menu: needs"},
        {"0 hash:0123\n", "a hash is 16 hex digits"},
        {"0 hash:0123456789ABCDEF\n", "a hash is 16 hex digits"},
        {"0 hash:\n", "hash: needs a value"},
        {"0 hash:0123456789abcdef hero=12345\n", "NAME= and 8 hex digits"},
        {"0 hash:0123456789abcdef =12345678\n", "NAME= and 8 hex digits"},
        {"0 Up hash:0123456789abcdef\n", "hash: stands alone"},
        {"0 hash:0123456789abcdef\n0 hash:0123456789abcdef\n", "line 2: frame 0 has two hashes"},
        {"3 hash:0123456789abcdef\n2 Up\n", "line 2: frame numbers must not decrease"},
        {"3 hash:end\n4 hash:0123456789abcdef\n", "line 2: no hash may follow hash:end"},
        // A recording could not give these back, or a run could not start there.
        {"0 text:a\rb\n", "text: holds a carriage return"},
        {"0 Up answer:a\rb\n", "answer: holds a carriage return"},
        {"4 menu:\r Up\n", "menu: holds a carriage return"},
        {"4 menu:Ex\rit\n", "menu: holds a carriage return"},
        {"1000000001 Up\n", "frame numbers go up to 1000000000"},
        {"9223372036854775807 Up\n", "frame numbers go up to"},
        {"zog-replay 1 seed=1 scene=0\n", "scene= takes a scene number 1..11"},
        {"zog-replay 1 seed=1 scene=12\n", "scene= takes a scene number 1..11"},
        {"zog-replay 1 seed=1 level=-1\n", "level= takes a level index 0..1000000"},
        {"zog-replay 1 seed=1 level=1000001\n", "level= takes a level index 0..1000000"},
        {"zog-replay 1 seed=-1\n", "bad seed"},
        // Only the versions this game writes; the closing line only where version 2 has one.
        {"zog-replay 9 seed=1\n", "unknown replay version '9'"},
        {"zog-replay 0 seed=1\n", "unknown replay version '0'"},
        {"zog-replay seed=1\n", "unknown replay version 'seed=1'"},
        {"zog-replay 1 seed=1\nzog-replay 1 seed=2\n", "line 2: the replay header must come first"},
        {"zog-replay 1 seed=1\n0 Up\nend frames=1\n", "line 3: an end line belongs to a zog-replay 2"},
        {"0 Up\nend frames=1\n", "an end line belongs to a zog-replay 2"},
        {"zog-replay 2 seed=1\n0 Up\nend frames=1\n1 Down\n", "line 4: nothing may follow the end line"},
        {"zog-replay 2 seed=1\n0 Up\nend frames=1\nend frames=1\n", "line 4: nothing may follow"},
        {"zog-replay 2 seed=1\n0 Up\nend\n", "the end line needs frames="},
        {"zog-replay 2 seed=1\n0 Up\nend frames=-1\n", "end frames= takes a frame count"},
        {"zog-replay 2 seed=1\n0 Up\nend frames=1 hash=12\n", "end hash= takes 16 hex digits"},
        {"zog-replay 2 seed=1\n5 Up\nend frames=3\n", "the end line counts fewer frames than the recording holds"},
        // The settings a run started with stand before its first frame.
        {"zog-replay 2 seed=1\n0 Up\nsettings:[ini]\n", "line 3: settings: lines come before the first frame"},
        {"zog-replay 2 seed=1\n0 hash:0123456789abcdef\nsettings:[ini]\n", "line 3: settings: lines come before"},
        {"settings:[ini]\nzog-replay 2 seed=1\n", "line 2: the replay header must come first"},
    };
    for (auto [text, message] : cases) {
        std::string error;
        // A failed parse returns an empty result and leaves its reason in error.
        EXPECT_FALSE(ParseInputScript(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    }
}

// With an end line, FrameSpan takes its frames= count (7) even though the last frame line is at 3;
// a trailing comment and blank line after it are allowed.
TEST(InputScript, TheClosingLineGivesTheRecordingsLength) {
    std::string error;
    auto s = ParseInputScript(
        "zog-replay 2 seed=1\n0 Up\n3 hash:0123456789abcdef\nend frames=7 hash=fedcba9876543210  # done\n\n", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->version, 2);
    ASSERT_TRUE(s->end);
    EXPECT_EQ(s->end->frames, 7);
    EXPECT_EQ(s->end->hash, 0xfedcba9876543210u);
    EXPECT_EQ(s->FrameSpan(), 7);
    // An end line with no frame lines before it parses; leaving out hash= leaves the end hash
    // empty and FrameSpan 0.
    s = ParseInputScript("zog-replay 2 seed=1\nend frames=0\n", error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->end->hash);
    EXPECT_EQ(s->FrameSpan(), 0);
}

// Outside text: and answer:, tokens split at blanks and a '#' starts a comment even inside a
// token.
TEST(InputScript, OnlyATextOrAnswerTokenKeepsAHashMark) {
    std::string error;
    auto s = ParseInputScript("5 menu:Metext:x menu:M#enuAbout\n6 Up text:a#b\n7 answer:#1\n", error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->lines[0].events.size(), 2u);
    // "text:" inside a menu token starts no new token: the whole token is the menu's value.
    EXPECT_EQ(s->lines[0].events[0].value, "Metext:x");
    EXPECT_EQ(s->lines[0].events[1].value, "M");  // the comment starts at '#'
    EXPECT_EQ(s->lines[1].events[0].value, "a#b");
    // answer: keeps a leading '#', just as text: does.
    EXPECT_EQ(s->lines[2].events[0].value, "#1");
}

// The settings lines give back the file's text as it was, blanks and '#' included.
TEST(InputScript, TheRecordedSettingsComeBackWhole) {
    // CRLF line ends, blanks around a value and a '#' inside one test that the settings come back
    // whole.
    const std::string ini = "[ini]\r\nenable=1\r\n[hero0]\r\nname= #1 Ann \r\nscore=5\r\n";
    ReplayRecorder recorder(3);
    // A box answered during start-up is already written when the settings are.
    recorder.Answer(0, "ok");
    // The settings are written after an answer recorded at frame 0, and the parse still accepts
    // them ahead of the first frame line.
    recorder.Settings(ini);
    recorder.Settings("[ini]\r\nenable=0\r\n");  // only the first start counts
    recorder.Held(0, Bit(isUp));
    recorder.End(1);
    std::string error;
    auto s = ParseInputScript(recorder.Text(), error);
    ASSERT_TRUE(s) << error << "\n" << recorder.Text();
    ASSERT_TRUE(s->settings);
    // The CRLF line ends come back as LF; blanks and the '#' are kept.
    EXPECT_EQ(*s->settings, "[ini]\nenable=1\n[hero0]\nname= #1 Ann \nscore=5\n");
    ASSERT_EQ(s->lines.size(), 3u);  // the answer, the held state, the last frame's line
    EXPECT_EQ(s->lines[0].events.at(0).value, "ok");
    EXPECT_EQ(s->lines[1].held, Bit(isUp));
    ASSERT_TRUE(s->end);
    EXPECT_EQ(s->end->frames, 1);
    // A script without them keeps whatever settings file lies beside the game.
    s = ParseInputScript("zog-replay 2 seed=1\n0 Up\nend frames=1\n", error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->settings);
}

// Each header value and the frame number sit at their highest allowed value, including the largest
// 64-bit seed; CRLF line ends are stripped but the trailing blank in "a b " is kept.
TEST(InputScript, HeaderAndFramesAtTheirLimitsParse) {
    std::string error;
    auto s = ParseInputScript("zog-replay 1 seed=18446744073709551615 level=1000000 scene=11\r\n"
                              "0 text:a b \r\n1000000000 answer:x\r\n",
                              error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->seed, 18446744073709551615u);
    EXPECT_EQ(s->level, 1000000);
    EXPECT_EQ(s->scene, 11);
    EXPECT_EQ(s->lines[0].events[0].value, "a b ");
    EXPECT_EQ(s->lines[1].events[0].value, "x");
    // The last line is at frame 1000000000, so the span is one more.
    EXPECT_EQ(s->FrameSpan(), 1000000001);
}

// LinesFor gives every line of one frame: two for frame 0, none for the gap at 1 or past the end
// at 3.
TEST(InputScript, PlayerHandsOutTheLinesOfEachFrame) {
    std::string error;
    auto s = ParseInputScript("0 Up\n0 key:A\n2 Down\n", error);
    ASSERT_TRUE(s);
    ScriptPlayer p(*s);
    EXPECT_EQ(p.LinesFor(0).size(), 2u);
    EXPECT_EQ(p.LinesFor(1).size(), 0u);
    EXPECT_EQ(p.LinesFor(2).size(), 1u);
    EXPECT_EQ(p.LinesFor(3).size(), 0u);
}

// The recorder writes a line only when something happens; a held state equal to the last one is
// skipped.
TEST(InputScript, RecorderOutputParsesBackToTheSameRun) {
    ReplayRecorder r(7);
    r.Tick(0, 1000);
    r.Held(0, Bit(isRight));
    r.Held(1, Bit(isRight));  // unchanged: not written
    // The second field of the key event is its shift flag, checked after parsing.
    r.Key(2, {Key::KeypadPlus, true, false, false, false});
    r.Text(2, U' ');
    // A character outside ASCII is written as UTF-8 and parses back as "关".
    r.Text(2, U'关');
    r.Menu(3, "OptionShowFPS");
    // The newline inside the answer is written as a blank, so it comes back as "two lines".
    r.Answer(3, "two\nlines");
    r.Held(4, 0);
    r.End(10);
    std::string error;
    auto s = ParseInputScript(r.Text(), error);
    ASSERT_TRUE(s) << error << "\n" << r.Text();
    EXPECT_EQ(s->seed, 7u);
    EXPECT_EQ(s->FrameSpan(), 10);
    // At least eight lines: End may add a line of its own after the eight checked here.
    ASSERT_GE(s->lines.size(), 8u);
    // The tick and the held state recorded at frame 0 come back as two separate lines.
    EXPECT_EQ(s->lines[0].tick, 1000u);
    EXPECT_EQ(s->lines[1].held, Bit(isRight));
    EXPECT_EQ(s->lines[2].events[0].key.key, Key::KeypadPlus);
    EXPECT_TRUE(s->lines[2].events[0].key.shift);
    EXPECT_EQ(s->lines[3].events[0].value, " ");
    EXPECT_EQ(s->lines[4].events[0].value, "关");
    EXPECT_EQ(s->lines[5].events[0].value, "OptionShowFPS");
    EXPECT_EQ(s->lines[6].events[0].value, "two lines");
    EXPECT_EQ(s->lines[7].held, InputSet{0});
}

// The first hash lists every field; a later one lists only the fields that differ from the
// previous hash, and an identical hash lists none.
TEST(InputScript, HashLinesCarryTheChangedFieldsOnly) {
    ReplayRecorder r(1);
    const std::vector<std::string>& names = StateHashFieldNames();
    // Each field is 0x1111111122222222, but only its low 32 bits (22222222) appear on the line.
    StateHash a{0x0123456789abcdefULL, std::vector<uint64_t>(names.size(), 0x1111111122222222ULL)};
    StateHash b = a;
    b.fields[2] = 0x33333333ULL;
    b.total = 0xfedcba9876543210ULL;
    r.Held(0, Bit(isUp));
    r.Hash(0, a);
    r.Hash(1, b);
    r.Hash(3, b);
    r.End(4);
    std::string error;
    auto s = ParseInputScript(r.Text(), error);
    ASSERT_TRUE(s) << error << "\n" << r.Text();
    // Hash lines are not input: the one input line stays alone.
    EXPECT_EQ(s->lines.size(), 2u);
    EXPECT_EQ(s->FrameSpan(), 4);
    ASSERT_EQ(s->hashes.size(), 3u);
    EXPECT_EQ(s->hashes[0].frame, 0);
    EXPECT_EQ(s->hashes[0].total, 0x0123456789abcdefULL);
    ASSERT_EQ(s->hashes[0].changed.size(), names.size());
    EXPECT_EQ(s->hashes[0].changed[0], (std::pair<std::string, uint32_t>{names[0], 0x22222222u}));
    EXPECT_EQ(s->hashes[1].total, 0xfedcba9876543210ULL);
    ASSERT_EQ(s->hashes[1].changed.size(), 1u);
    EXPECT_EQ(s->hashes[1].changed[0], (std::pair<std::string, uint32_t>{names[2], 0x33333333u}));
    EXPECT_EQ(s->hashes[2].frame, 3);
    EXPECT_TRUE(s->hashes[2].changed.empty());
    // A hash line reads "FRAME hash:TOTAL NAME=VALUE" with the value in 8 hex digits.
    EXPECT_NE(r.Text().find("\n1 hash:fedcba9876543210 " + names[2] + "=33333333\n"), std::string::npos) << r.Text();
    // No hash:end was written, so hashesEnd stays empty.
    EXPECT_FALSE(s->hashesEnd);
}

// Once the text reaches kMaxHashedBytes, the next Hash writes "hash:end" and every later Hash
// writes nothing.
TEST(InputScript, AVeryLongRecordingStopsKeepingHashes) {
    ReplayRecorder r(1);
    StateHash h{1, std::vector<uint64_t>(StateHashFieldNames().size(), 2)};
    r.Hash(0, h);
    // Input alone takes the replay past the bound.
    std::string item(1000, 'M');
    // 1000-character menu lines at rising frames grow the text until it reaches the bound.
    long frame = 1;
    while (r.Text().size() < ReplayRecorder::kMaxHashedBytes) r.Menu(frame++, item);
    r.Hash(frame, h);
    r.Hash(frame + 1, h);
    r.End(frame + 2);
    EXPECT_NE(r.Text().find("\n" + std::to_string(frame) + " hash:end\n"), std::string::npos);
    EXPECT_EQ(r.Text().find("\n" + std::to_string(frame + 1) + " hash:"), std::string::npos);
    std::string error;
    auto s = ParseInputScript(r.Text(), error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->hashes.size(), 1u);
    // hashesEnd holds the frame of the hash:end line; only the first hash, written before the
    // bound, is kept.
    EXPECT_EQ(s->hashesEnd, frame);
}

}  // namespace
