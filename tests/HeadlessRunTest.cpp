// The zog executable's command-line contract: headless runs, their outputs, and a
// replay recorded in a real window played back headless, frame for frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/Zog.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// Each run gets a scratch game folder (data linked in, its own "zog.ini" and log).
using RunDir = GameDir;



// Zog runs the built executable with the given arguments, sends its output to the named file and
// returns its exit status. Each option only has to appear somewhere in the help text.
TEST(HeadlessRun, HelpListsEveryOption) {
    RunDir dir("help");
    ASSERT_EQ(Zog("--help", dir / "out.txt"), 0);
    std::string help = FileText(dir / "out.txt");
    for (const char* option : {"--headless", "--frames", "--input", "--seed", "--level", "--scene", "--screenshot",
                               "--shots-every", "--state", "--trace", "--answers", "--scale", "--fullscreen",
                               "--record", "--replay", "--help", "--verify", "--trace-sprites"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(HeadlessRun, BadOptionsAndScriptsAreRefused) {
    RunDir dir("bad");
    EXPECT_EQ(Zog("--headless --frames", dir / "o1.txt"), 2);
    EXPECT_EQ(Zog("--no-such-option", dir / "o2.txt"), 2);
    EXPECT_NE(FileText(dir / "o2.txt").find("unknown option --no-such-option"), std::string::npos);
    Write(dir / "bad.txt", "0 Up\n0 Fly\n");
    EXPECT_EQ(Zog("--headless --input '" + dir / "bad.txt" + "'", dir / "o3.txt"), 2);
    EXPECT_NE(FileText(dir / "o3.txt").find("line 2: unknown token 'Fly'"), std::string::npos);
    EXPECT_EQ(Zog("--headless --input '" + dir / "missing.txt" + "'", dir / "o4.txt"), 2);
}

// Each script line is a frame number followed by its inputs. Frame 2 types the text that enables
// the debug menu, frame 3 picks the level-number item, whose box takes "0" from the answers file,
// and F6 at frame 4 turns on the frame-rate display.
TEST(HeadlessRun, StateTraceAndScreenshotsFollowTheScript) {
    RunDir dir("state");
    Write(dir / "in.txt",
          "# open the debug menu, ask for a level number, show the frame rate\n"
          "2 text: dbug\n"
          "3 menu:LevelJumpByNumber\n"
          "4 key:F6\n"
          "10 Button1\n");
    Write(dir / "answers.txt", "0\n");
    ASSERT_EQ(Zog("--headless --frames 40 --seed 5 --input '" + dir / "in.txt" + "' --answers '" +
                  dir / "answers.txt" + "' --state '" + dir / "s.json" + "' --trace '" + dir / "t.jsonl" +
                  "' --screenshot '" + dir / "last.png" + "' --shots-every 10 '" + dir / "shots" + "'"),
              0);
    // The state file describes the run after its last frame, so 40 frames give "frame" 40. The
    // first shown box's text is kept under "boxes".
    nlohmann::json s = nlohmann::json::parse(FileText(dir / "s.json"));
    EXPECT_EQ(s["frame"], 40);
    for (const char* key : {"scene", "sub_scene", "next_scene", "player", "level_name", "hero", "background",
                            "sprite_count", "sprites", "hash", "error_text", "music", "sounds", "log", "boxes",
                            "menu"})
        EXPECT_TRUE(s.contains(key)) << key;
    for (const char* key : {"name", "score", "coin", "life", "level", "time", "FStatus", "BulletType"})
        EXPECT_TRUE(s["player"].contains(key)) << key;
    EXPECT_EQ(s["menu"]["MenuDebug"]["enabled"], true);
    EXPECT_EQ(s["menu"]["OptionShowFPS"]["checked"], true);
    EXPECT_EQ(s["menu"]["OptionSound"]["checked"], true);
    EXPECT_EQ(s["boxes"][0], "关卡编号");
    // Button1 held from frame 10 wipes the logo away over sixteen frames.
    EXPECT_EQ(s["scene"], 1);
    EXPECT_EQ(s["sub_scene"], 1);

    std::ifstream trace(dir / "t.jsonl");
    std::string line;
    long lines = 0;
    while (std::getline(trace, line)) {
        nlohmann::json t = nlohmann::json::parse(line);
        EXPECT_EQ(t["frame"], lines);
        ASSERT_TRUE(t["hash"].is_string());
        EXPECT_EQ(t["hash"].get<std::string>().size(), 16u);
        EXPECT_FALSE(t.contains("sprites"));  // only with --trace-sprites
        ++lines;
    }
    EXPECT_EQ(lines, 40);
    EXPECT_TRUE(fs::exists(dir / "last.png"));
    // "--shots-every 10" saves frames 0, 10, 20 and 30 of the 0..39 run, with six-digit
    // zero-padded names, and nothing in between.
    for (int f : {0, 10, 20, 30}) {
        char name[32];
        std::snprintf(name, sizeof name, "shots/frame_%06d.png", f);
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "shots/frame_000005.png"));
}

// No --seed is given, yet two runs of the same script must still write byte-identical screenshots.
TEST(HeadlessRun, SameScriptAndSeedGiveTheSamePicture) {
    RunDir dir("repeat");
    Write(dir / "in.txt", "0 text: dbug\n1 menu:OptionShowFPS\n5 Button1\n12 none\n");
    for (const char* out : {"a.png", "b.png"})
        ASSERT_EQ(Zog("--headless --frames 30 --input '" + dir / "in.txt" + "' --screenshot '" + dir / out + "'"), 0);
    EXPECT_EQ(FileText(dir / "a.png"), FileText(dir / "b.png"));
}

// A headless run of a script recorded with --record: the replay plays the same frames
// (same picture, same state) and verifies frame for frame.
TEST(HeadlessRun, HeadlessRecordingReplaysAndVerifies) {
    RunDir dir("record");
    Write(dir / "in.txt",
          "0 text: dbug\n"
          "2 menu:OptionShowFPS\n"
          "3 menu:LevelJumpByNumber\n"
          "3 answer:1\n"
          "8 Right\n"
          "40 Right Up Button5\n"
          "55 key:F6\n"
          "60 none\n"
          "89\n");
    // The script's bare "89" line sets the last frame, so the run covers frames 0..89. The
    // recording starts with a header naming the seed, level and scene. It keeps the menu, answer
    // and key events at their frames, adds a "hash:" line per frame, and marks frame 89 with a
    // comment.
    ASSERT_EQ(Zog("--headless --seed 9 --level 0 --scene 4 --input '" + dir / "in.txt" + "' --record '" +
                  dir / "r.txt" + "' --state '" + dir / "a.json" + "' --screenshot '" + dir / "a.png" + "'"),
              0);
    std::string replay = FileText(dir / "r.txt");
    ASSERT_EQ(replay.rfind("zog-replay 2 seed=9 level=0 scene=4\n", 0), 0u) << replay;
    for (const char* line : {"\n2 menu:OptionShowFPS\n", "\n3 menu:LevelJumpByNumber\n", "\n3 answer:1\n",
                             "\n55 key:F6\n", "\n0 hash:", "\n89 hash:", "\n89  # last frame\n"})
        EXPECT_NE(replay.find(line), std::string::npos) << line << "\n" << replay.substr(0, 2000);
    // A headless run keeps no clock readings: its virtual clock repeats by itself.
    EXPECT_EQ(replay.find(" tick:"), std::string::npos);

    ASSERT_EQ(Zog("--replay '" + dir / "r.txt" + "' --headless --state '" + dir / "b.json" + "' --screenshot '" +
                  dir / "b.png" + "'"),
              0);
    // The replay must give the same screenshot bytes, the same final state hash and the same
    // player record as the recorded run.
    EXPECT_EQ(FileText(dir / "a.png"), FileText(dir / "b.png"));
    nlohmann::json a = nlohmann::json::parse(FileText(dir / "a.json"));
    nlohmann::json b = nlohmann::json::parse(FileText(dir / "b.json"));
    EXPECT_EQ(a["hash"], b["hash"]);
    EXPECT_EQ(a["player"]["level"], 1);  // the box's answer reached the jump
    EXPECT_EQ(a["player"], b["player"]);

    // --verify replays without a picture and compares each frame with its recorded hash. The 90
    // frames are 0..89.
    ASSERT_EQ(Zog("--replay '" + dir / "r.txt" + "' --verify", dir / "v.txt"), 0) << FileText(dir / "v.txt");
    EXPECT_NE(FileText(dir / "v.txt").find("all 90 recorded frames match"), std::string::npos) << FileText(dir / "v.txt");

    // The same replay without its hash lines, as recordings were before them, still plays
    // the same frames.
    std::istringstream lines(replay);
    // Every line containing " hash:" is dropped, leaving only the header and the inputs. The
    // replay must still reach the same picture, which shows the hash lines are used only for
    // checking.
    std::string line, plain;
    while (std::getline(lines, line))
        if (line.find(" hash:") == std::string::npos) plain += line + "\n";
    Write(dir / "plain.txt", plain);
    ASSERT_EQ(Zog("--replay '" + dir / "plain.txt" + "' --headless --screenshot '" + dir / "c.png" + "'"), 0);
    EXPECT_EQ(FileText(dir / "a.png"), FileText(dir / "c.png"));
}

// A change in one frame's input or in one recorded hash fails the check at that frame,
// naming the field.
TEST(HeadlessRun, VerifyStopsAtTheFirstFrameThatDiffers) {
    RunDir dir("verify");
    // The hero runs right from frame 0 and stops at 30, and frame 59 is the last.
    Write(dir / "in.txt", "0 Right\n30 none\n59\n");
    ASSERT_EQ(Zog("--headless --level 0 --scene 4 --input '" + dir / "in.txt" + "' --record '" + dir / "r.txt" + "'"),
              0);
    std::string replay = FileText(dir / "r.txt");
    // The lambda edits a copy of the recording and leaves "replay" itself untouched, so both edits
    // start from the recorded text. A failed search is reported, and the copy is then returned
    // unchanged.
    auto replaced = [&](const std::string& from, const std::string& to) {
        size_t at = replay.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        std::string out = replay;
        if (at != std::string::npos) out.replace(at, from.size(), to);
        return out;
    };
    // The hero turns left at frame 30 instead of stopping.
    Write(dir / "input.txt", replaced("\n30 none\n", "\n30 Left\n"));
    // Frame 45's recorded state hash, its first digit changed.
    size_t at = replay.find("\n45 hash:") + 9;
    std::string hash = replay;
    hash[at] = hash[at] == '0' ? '1' : '0';
    Write(dir / "hash.txt", hash);

    struct Case {
        const char* file;
        const char* message;
    };
    // A mismatch ends --verify with status 1. The changed input shows up at frame 30 as a
    // difference in the "hero" field, and the changed hash at frame 45 as a state-hash difference.
    // In both cases the all-frames-match line must be absent.
    for (Case c : {Case{"input.txt", ": frame 30: field hero differs: recorded "},
                   Case{"hash.txt", ": frame 45: the state hash differs (recorded "}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Zog("--replay '" + dir / c.file + "' --verify", dir / "out.txt"), 1);
        std::string out = FileText(dir / "out.txt");
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_EQ(out.find("recorded frames match"), std::string::npos) << out;
    }
}

// The run covers frames 0..19. With --trace-sprites, the state file lists every live sprite, and
// there must be as many entries as sprite_count.
TEST(HeadlessRun, SpritesArrayListsEveryLiveSprite) {
    RunDir dir("sprites");
    Write(dir / "in.txt", "0 Right\n19\n");
    ASSERT_EQ(Zog("--headless --level 0 --scene 4 --input '" + dir / "in.txt" + "' --state '" + dir / "s.json" +
                  "' --trace '" + dir / "t.jsonl" + "' --trace-sprites"),
              0);
    nlohmann::json s = nlohmann::json::parse(FileText(dir / "s.json"));
    ASSERT_TRUE(s["sprites"].is_array());
    EXPECT_EQ(s["sprites"].size(), s["sprite_count"].get<size_t>());
    int heroes = 0, backgrounds = 0;
    for (const nlohmann::json& sprite : s["sprites"]) {
        for (const char* key : {"class", "x", "y", "z", "width", "height", "visible", "collide", "mode"})
            EXPECT_TRUE(sprite.contains(key)) << key << " in " << sprite;
        // No class of the level has a mode or a life yet.
        EXPECT_TRUE(sprite["mode"].is_null()) << sprite;
        EXPECT_FALSE(sprite.contains("life")) << sprite;
        // Exactly one hero and one background sprite are expected, and their positions must agree
        // with the separate "hero" and "background" entries.
        if (sprite["class"] == "TTavioSprite") {
            ++heroes;
            EXPECT_EQ(sprite["x"], s["hero"]["x"]);
            EXPECT_EQ(sprite["y"], s["hero"]["y"]);
            EXPECT_GT(sprite["width"].get<int>(), 0);
            EXPECT_GT(sprite["height"].get<int>(), 0);
            EXPECT_EQ(sprite["visible"], true);
        }
        if (sprite["class"] == "TBackGround1") {
            ++backgrounds;
            EXPECT_EQ(sprite["x"], s["background"]["x"]);
        }
    }
    EXPECT_EQ(heroes, 1);
    EXPECT_EQ(backgrounds, 1);

    // Only the last trace line is kept. It is frame 19, the same frame the state file describes,
    // so its sprites and hash must equal the state's.
    std::ifstream trace(dir / "t.jsonl");
    std::string line, last;
    while (std::getline(trace, line)) last = line;
    nlohmann::json t = nlohmann::json::parse(last);
    EXPECT_EQ(t["frame"], 19);
    EXPECT_EQ(t["sprites"], s["sprites"]);
    EXPECT_EQ(t["hash"], s["hash"]);
}

// Each combination is refused with status 2 and a message naming the reason. In the last two cases
// no folder follows the frame count, so "--frames" is not taken as a folder name.
TEST(HeadlessRun, OptionsThatCannotBeHonouredAreRefused) {
    RunDir dir("refused");
    Write(dir / "plain.txt", "0 Right\n5\n");
    struct Case {
        std::string args;
        const char* message;
    };
    const Case cases[] = {
        {"--verify", "--verify needs --replay FILE"},
        {"--replay '" + dir / "plain.txt" + "' --verify", "carries no state hashes to verify"},
        {"--replay '" + dir / "plain.txt" + "' --verify --frames 3", "--frames cannot be used with it"},
        {"--replay '" + dir / "plain.txt" + "' --verify --scale 2", "--verify runs headless"},
        {"--headless --scale 2", "need a window"},
        {"--headless --fullscreen", "need a window"},
        {"--headless --trace-sprites", "--trace-sprites needs --trace FILE"},
        {"--input '" + dir / "plain.txt" + "' --replay '" + dir / "plain.txt" + "'", "cannot be used together"},
        {"--headless --frames 2 --record ''", "--record takes a file name"},
        {"--headless --frames 2 --state '' --seed 1", "--state takes a file name"},
        {"--headless --frames 2 --shots-every 5 ''", "--shots-every takes a frame count and a folder"},
        {"--headless --shots-every 1 --frames 2", "--shots-every needs a folder"},
        {"--headless --frames 2 --shots-every 1", "--shots-every needs a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Zog(c.args, dir / "out.txt"), 2);
        std::string out = FileText(dir / "out.txt");
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

TEST(HeadlessRun, WindowRecordingReplaysHeadlessFrameForFrame) {
    // The test is skipped when no virtual display is available. "timeout 60" ends the run if a box
    // waits for input, and SDL_AUDIODRIVER=dummy runs it without a sound device.
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    RunDir dir("replay");
    // A real window on a virtual display, real clock: the story scene scrolls and its
    // prompt blinks by the clock; the replay keeps the seed, the ticks and the start.
    // A box would wait for a player: the test gives up after a minute rather than hang.
    // The sanitized build names the GL driver to keep loaded to the end (tests/CMakeLists.txt).
    std::string preload;
    // The preload is added only when the variable is set and not empty.
    if (const char* p = std::getenv("ZOG_WINDOW_PRELOAD"); p && *p) preload = std::string(" LD_PRELOAD='") + p + "'";
    std::string window = "timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' env SDL_AUDIODRIVER=dummy" + preload +
                         " '" + std::string(ZOG_EXE) + "' --record '" + dir / "r.txt" + "' --frames 90 --scene 2 --screenshot '" +
                         dir / "window.png" + "'";
    std::string cmd = window + " > '" + dir / "w.log" + "' 2>&1";
    // std::system returns a wait status, so the exit code is read through WIFEXITED and
    // WEXITSTATUS. A run killed by timeout fails here with the log shown.
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << FileText(dir / "w.log");
    std::string replay = FileText(dir / "r.txt");
    // The seed comes from the window run, so only the header's prefix and its scene are checked. A
    // "89 hash:" line confirms that all 90 frames were recorded.
    ASSERT_EQ(replay.rfind("zog-replay 2 seed=", 0), 0u);
    EXPECT_NE(replay.find(" scene=2"), std::string::npos);
    EXPECT_NE(replay.find("\n89 hash:"), std::string::npos);
    ASSERT_EQ(Zog("--replay '" + dir / "r.txt" + "' --headless --screenshot '" + dir / "headless.png" +
                  "' --state '" + dir / "s.json" + "'"),
              0);
    // The window's last screenshot and the headless replay's must match byte for byte, despite the
    // real clock.
    EXPECT_EQ(FileText(dir / "window.png"), FileText(dir / "headless.png"));
    // The window's own state hashes hold headless.
    EXPECT_EQ(Zog("--replay '" + dir / "r.txt" + "' --verify", dir / "v.txt"), 0) << FileText(dir / "v.txt");
    nlohmann::json s = nlohmann::json::parse(FileText(dir / "s.json"));
    EXPECT_EQ(s["frame"], 90);
    EXPECT_EQ(s["scene"], 2);
}

}  // namespace
