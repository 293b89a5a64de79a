// The game in a real window on a virtual display: an open menu holds the level (its
// timer included) and Esc on it only closes it; a scale too large for the desktop is
// brought down to one that fits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/BuildPaths.h"

namespace {

bool Have(const char* program) {
    return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

// The sanitized build names the GL driver to keep loaded to the end (tests/CMakeLists.txt).
std::string Preload() {
    const char* p = std::getenv("ZOG_WINDOW_PRELOAD");
    return p && *p ? std::string(" LD_PRELOAD='") + p + "'" : std::string();
}

// Runs a shell script on a virtual display of the given size; returns the exit status.
int OnVirtualDisplay(const GameDir& dir, const std::string& screen, const std::string& script) {
    std::ofstream(dir / "run.sh", std::ios::binary) << script;
    std::string cmd = "timeout 90 xvfb-run -a -s '-screen 0 " + screen + "' sh '" + dir / "run.sh" + "' > '" +
                      dir / "run.log" + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WindowRun, AnOpenMenuHoldsTheLevelAndEscOnlyClosesIt) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    GameDir dir("menu-holds");
    // The level runs; once its window is up and its first frames have run, the pointer
    // clicks the menu bar's first menu ("Game"), leaves it open two seconds, and Esc closes
    // it. (The trace is saved whole at the end of the run, so it cannot tell when the
    // frames start.)
    const std::string script = "env SDL_AUDIODRIVER=dummy" + Preload() + " '" + std::string(ZOG_EXE) + "' --level 0 --scene 4 --frames 250 --record r.txt --trace t.jsonl --state s.json &\n"
                               "pid=$!\n"
                               "wid=$(xdotool search --sync --name '^ZOG' | head -1)\n"
                               "sleep 3\n"
                               "xdotool mousemove --window \"$wid\" 18 8 click 1\n"
                               "sleep 2\n"
                               "xdotool mousemove --window \"$wid\" 18 8 key Escape\n"
                               "wait $pid\n";
    ASSERT_EQ(OnVirtualDisplay(dir, "1024x768x24", script), 0) << FileText(dir / "run.log");

    // The frames' clock ticks: the menu shows as one long pause between two frames.
    std::map<long, long> ticks;
    std::istringstream replay(FileText(dir / "r.txt"));
    const std::regex tickLine(R"(^(\d+) tick:(\d+)$)");
    for (std::string line; std::getline(replay, line);) {
        std::smatch m;
        if (std::regex_match(line, m, tickLine)) ticks[std::stol(m[1])] = std::stol(m[2]);
    }
    ASSERT_GT(ticks.size(), 200u);
    long gapFrame = -1, gap = 0;
    for (auto it = std::next(ticks.begin()); it != ticks.end(); ++it)
        if (it->second - std::prev(it)->second > gap) {
            gap = it->second - std::prev(it)->second;
            gapFrame = it->first;
        }
    EXPECT_GE(gap, 1500) << "no frame may run while the menu is open";
    EXPECT_GT(gapFrame, 10) << "the menu opens once the level runs";

    // The level timer counts frames, not the time the menu stood open: one step across the
    // gap as across any frame, and it goes on counting after Esc (no pause).
    std::map<long, long> timer;
    std::istringstream trace(FileText(dir / "t.jsonl"));
    for (std::string line; std::getline(trace, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (j["scene"] == 4) timer[j["frame"].get<long>()] = j["player"]["time"].get<long>();
    }
    ASSERT_TRUE(timer.count(gapFrame) && timer.count(gapFrame - 1)) << gapFrame;
    EXPECT_EQ(timer[gapFrame - 1] - timer[gapFrame], 1);
    ASSERT_TRUE(timer.count(249));
    EXPECT_EQ(timer[gapFrame] - timer[249], 249 - gapFrame);

    nlohmann::json s = nlohmann::json::parse(FileText(dir / "s.json"));
    EXPECT_EQ(s["frame"], 250);
    EXPECT_EQ(s["menu"]["GamePause"]["checked"], false);
}

TEST(WindowRun, AScaleTooLargeForTheDesktopIsBroughtDownWithANote) {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
    GameDir dir("scale");
    const std::string script = "env SDL_AUDIODRIVER=dummy" + Preload() + " '" + std::string(ZOG_EXE) + "' --scale 5 --frames 5 --scene 2\n";
    ASSERT_EQ(OnVirtualDisplay(dir, "1280x1024x24", script), 0) << FileText(dir / "run.log");
    EXPECT_NE(FileText(dir / "run.log").find("--scale 5 does not fit the 1280x1024 desktop; using --scale 4"),
              std::string::npos)
        << FileText(dir / "run.log");
}

}  // namespace

namespace {

TEST(WindowRun, AKeyBoundOnTheControlsScreenMovesTheHero) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    GameDir dir("controls-window");
    // In the running level: F3 opens the controls screen, Down three times reaches "Walk
    // right", Enter and L bind L to it, Esc closes the screen. Then L is held.
    const std::string script = "env SDL_AUDIODRIVER=dummy" + Preload() + " '" + std::string(ZOG_EXE) + "' --level 0 --scene 4 --frames 400 --record r.txt --trace t.jsonl &\n"
                               "pid=$!\n"
                               "wid=$(xdotool search --sync --name '^ZOG' | head -1)\n"
                               "sleep 3\n"
                               "xdotool windowfocus --sync \"$wid\"\n"
                               "for k in F3 Down Down Down Return l Escape; do xdotool key \"$k\"; sleep 0.3; done\n"
                               "xdotool keydown l\n"
                               "sleep 2\n"
                               "xdotool keyup l\n"
                               "wait $pid\n";
    ASSERT_EQ(OnVirtualDisplay(dir, "1024x768x24", script), 0) << FileText(dir / "run.log");

    // The choice was saved: L first among the keys of Right.
    EXPECT_NE(FileText(dir / "zog.ini").find("Right.keys=L, Right, D"), std::string::npos) << FileText(dir / "zog.ini");
    // The recording holds the state L fed, not the key.
    std::istringstream replay(FileText(dir / "r.txt"));
    const std::regex rightLine(R"(^(\d+) Right$)");
    long firstRight = -1;
    for (std::string line; std::getline(replay, line) && firstRight < 0;) {
        std::smatch m;
        if (std::regex_match(line, m, rightLine)) firstRight = std::stol(m[1]);
    }
    ASSERT_GE(firstRight, 0) << FileText(dir / "r.txt");
    // And the hero walked right while it was held.
    std::map<long, double> x;
    std::istringstream trace(FileText(dir / "t.jsonl"));
    for (std::string line; std::getline(trace, line);) {
        nlohmann::json j = nlohmann::json::parse(line);
        if (j["hero"].is_object()) x[j["frame"].get<long>()] = j["hero"]["x"].get<double>();
    }
    ASSERT_TRUE(x.count(firstRight) && x.count(firstRight + 40)) << firstRight;
    EXPECT_GT(x[firstRight + 40], x[firstRight] + 20);
}

}  // namespace
