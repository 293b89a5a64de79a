// The zog executable's command-line contract: headless runs, their outputs, and a
// replay recorded in a real window played back headless, frame for frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameDir.h"

namespace fs = std::filesystem;

namespace {

// Each run gets a scratch game folder (data linked in, its own "zog.ini" and log).
using RunDir = GameDir;

// Runs zog in the current (scratch) folder; returns the exit status.
int Zog(const std::string& args, const std::string& outputFile = "") {
    std::string cmd = "SDL_AUDIODRIVER=dummy '" ZOG_EXE "' " + args;
    if (!outputFile.empty()) cmd += " > '" + outputFile + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(HeadlessRun, HelpListsEveryOption) {
    RunDir dir("help");
    ASSERT_EQ(Zog("--help", dir / "out.txt"), 0);
    std::string help = Read(dir / "out.txt");
    for (const char* option : {"--headless", "--frames", "--input", "--seed", "--level", "--scene", "--screenshot",
                               "--shots-every", "--state", "--trace", "--answers", "--scale", "--fullscreen",
                               "--record", "--replay", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(HeadlessRun, BadOptionsAndScriptsAreRefused) {
    RunDir dir("bad");
    EXPECT_EQ(Zog("--headless --frames", dir / "o1.txt"), 2);
    EXPECT_EQ(Zog("--no-such-option", dir / "o2.txt"), 2);
    EXPECT_NE(Read(dir / "o2.txt").find("unknown option --no-such-option"), std::string::npos);
    Write(dir / "bad.txt", "0 Up\n0 Fly\n");
    EXPECT_EQ(Zog("--headless --input '" + dir / "bad.txt" + "'", dir / "o3.txt"), 2);
    EXPECT_NE(Read(dir / "o3.txt").find("line 2: unknown token 'Fly'"), std::string::npos);
    EXPECT_EQ(Zog("--headless --input '" + dir / "missing.txt" + "'", dir / "o4.txt"), 2);
}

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
    nlohmann::json s = nlohmann::json::parse(Read(dir / "s.json"));
    EXPECT_EQ(s["frame"], 40);
    for (const char* key : {"scene", "sub_scene", "next_scene", "player", "level_name", "hero", "background",
                            "sprite_count", "error_text", "music", "sounds", "log", "boxes", "menu"})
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
        ++lines;
    }
    EXPECT_EQ(lines, 40);
    EXPECT_TRUE(fs::exists(dir / "last.png"));
    for (int f : {0, 10, 20, 30}) {
        char name[32];
        std::snprintf(name, sizeof name, "shots/frame_%06d.png", f);
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir / "shots/frame_000005.png"));
}

TEST(HeadlessRun, SameScriptAndSeedGiveTheSamePicture) {
    RunDir dir("repeat");
    Write(dir / "in.txt", "0 text: dbug\n1 menu:OptionShowFPS\n5 Button1\n12 none\n");
    for (const char* out : {"a.png", "b.png"})
        ASSERT_EQ(Zog("--headless --frames 30 --input '" + dir / "in.txt" + "' --screenshot '" + dir / out + "'"), 0);
    EXPECT_EQ(Read(dir / "a.png"), Read(dir / "b.png"));
}

TEST(HeadlessRun, WindowRecordingReplaysHeadlessFrameForFrame) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    RunDir dir("replay");
    // A real window on a virtual display, real clock: the story scene scrolls and its
    // prompt blinks by the clock; the replay keeps the seed, the ticks and the start.
    // A box would wait for a player: the test gives up after a minute rather than hang.
    // The sanitized build names the GL driver to keep loaded to the end (tests/CMakeLists.txt).
    std::string preload;
    if (const char* p = std::getenv("ZOG_WINDOW_PRELOAD"); p && *p) preload = std::string(" LD_PRELOAD='") + p + "'";
    std::string window = "timeout 60 xvfb-run -a -s '-screen 0 1024x768x24' env SDL_AUDIODRIVER=dummy" + preload +
                         " '" ZOG_EXE "' --record '" + dir / "r.txt" + "' --frames 90 --scene 2 --screenshot '" +
                         dir / "window.png" + "'";
    std::string cmd = window + " > '" + dir / "w.log" + "' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / "w.log");
    std::string replay = Read(dir / "r.txt");
    ASSERT_EQ(replay.rfind("zog-replay 1 seed=", 0), 0u);
    EXPECT_NE(replay.find(" scene=2"), std::string::npos);
    ASSERT_EQ(Zog("--replay '" + dir / "r.txt" + "' --headless --screenshot '" + dir / "headless.png" +
                  "' --state '" + dir / "s.json" + "'"),
              0);
    EXPECT_EQ(Read(dir / "window.png"), Read(dir / "headless.png"));
    nlohmann::json s = nlohmann::json::parse(Read(dir / "s.json"));
    EXPECT_EQ(s["frame"], 90);
    EXPECT_EQ(s["scene"], 2);
}

}  // namespace
