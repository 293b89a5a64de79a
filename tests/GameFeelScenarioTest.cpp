// How the shipped levels feel at their ends and at a death, played headless by the game
// itself from input scripts: the hero walks from the flag into the castle and sinks into
// the pipe at the end of the walk after 1-1, within the level flow's unchanged wait; a hero
// dying beside walkers earns nothing from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameDir.h"
#include "support/RunGame.h"
#include "support/BuildPaths.h"

using nlohmann::json;

namespace {

// The per-frame trace (sprites included) of one level played from a script.
std::vector<json> Play(const std::string& name, int level, const std::string& script, long frames) {
    GameDir dir("feel-" + name);
    std::ofstream(dir / "script.txt", std::ios::binary) << script;
    EXPECT_EQ(RunGame(std::string(ZOG_EXE) + " --headless --level " + std::to_string(level) + " --scene 4 --frames " +
                      std::to_string(frames) + " --input " + (dir / "script.txt") + " --trace " +
                      (dir / "trace.jsonl") + " --trace-sprites"),
              0);
    std::vector<json> trace;
    std::ifstream lines(dir / "trace.jsonl");
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) trace.push_back(json::parse(line));
    return trace;
}

std::string ShippedScript(const std::string& level) {
    std::ifstream f(std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/" + level + ".txt");
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The hero's own sprite record in a trace line (its z and visibility), or null.
const json* HeroSprite(const json& line) {
    if (!line.contains("sprites") || !line["sprites"].is_array()) return nullptr;
    for (const json& s : line["sprites"])
        if (s["class"] == "TTavioSprite") return &s;
    return nullptr;
}

int HeroState(const json& line) { return line["hero"].is_object() ? line["hero"]["state"].get<int>() : -1; }

}  // namespace

// The two ways out that move: from the flag of 1-1 the hero slides down, walks right to the
// castle's door and goes in (behind the wall, then gone); at the end of the walk after 1-1
// it sinks into the pipe's mouth half a pixel a frame. Either way the leaving sequence is
// over when it was before: the level flow waits as long as it did (the castle's walk, after
// the slide down the pole, goes on while the time is tallied).
TEST(GameFeelScenario, TheHeroWalksIntoTheCastleAndSinksIntoThePipeWithinTheWait) {
    struct Case {
        const char* level;
        int index;
        bool castle;
        int wait;  // frames from the leaving's first trace line to the sequence's end
    };
    // The flag catches the hero after the hero's own move in that frame: one frame more.
    for (const Case c : {Case{"1-1", 0, true, 202}, Case{"ani01", 11, false, 201}}) {
        SCOPED_TRACE(c.level);
        const std::vector<json> trace = Play(c.level, c.index, ShippedScript(c.level), 2400);
        size_t left = 0, done = 0, gone = 0, ended = 0;
        for (size_t i = 0; i < trace.size(); ++i) {
            if (left == 0 && HeroState(trace[i]) == 4) left = i;
            if (left != 0 && ended == 0 && trace[i]["scene"] != 4) ended = i;
            if (left != 0 && done == 0 && trace[i]["hero"].is_object() && trace[i]["hero"]["state_done"] == true) done = i;
            const json* hero = HeroSprite(trace[i]);
            if (left != 0 && gone == 0 && hero != nullptr && (*hero)["visible"] == false) gone = i;
        }
        ASSERT_GT(left, 0u) << "the hero never left the level";
        ASSERT_GT(done, left);
        EXPECT_EQ(trace[done]["frame"].get<long>() - trace[left]["frame"].get<long>(), c.wait);
        ASSERT_GT(gone, left) << "the hero never went in";
        ASSERT_GT(ended, gone);  // the castle's walk may go on into the tally, never past it
        if (!c.castle) {
            EXPECT_LT(gone, done);
        }
        const json* inside = HeroSprite(trace[gone]);
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ((*inside)["z"], -2);  // drawn behind the tiles on the way in
        // In world pixels (the view may still move), the hero went right all the way.
        auto worldX = [&](size_t i) {
            return trace[i]["hero"]["x"].get<double>() - trace[i]["background"]["x"].get<double>();
        };
        EXPECT_GE(worldX(gone), worldX(left) + (c.castle ? 16 : 15.5));
        for (size_t i = left + 1; i <= gone; ++i) EXPECT_GE(worldX(i), worldX(i - 1)) << "frame " << i;
        if (!c.castle) {
            // Half a pixel a frame into the mouth, the hero's height kept.
            EXPECT_DOUBLE_EQ(worldX(left + 10), worldX(left) + 5);
            EXPECT_EQ(trace[left + 10]["hero"]["y"], trace[left]["hero"]["y"]);
        }
    }
}

// Holding Right from the start of 1-2 walks a small hero into two walkers: it dies, and the
// walkers that vanish with its death pay nothing and show no pop-up.
TEST(GameFeelScenario, ADeathBesideWalkersPaysNothing) {
    const std::vector<json> trace = Play("walkers", 1, "0 Right\n300\n", 300);
    size_t died = 0;
    for (size_t i = 0; i < trace.size() && died == 0; ++i)
        if (HeroState(trace[i]) == 3) died = i;
    ASSERT_GT(died, 0u) << "the hero did not die";
    const int score = trace[died - 1]["player"]["score"];
    auto popups = [&](size_t i) {
        int n = 0;
        for (const json& s : trace[i]["sprites"])
            if (s["class"].get<std::string>().rfind("TBonus", 0) == 0) ++n;
        return n;
    };
    for (size_t i = died; i < trace.size() && trace[i]["scene"] == 4; ++i) {
        EXPECT_EQ(trace[i]["player"]["score"], score) << "frame " << trace[i]["frame"];
        EXPECT_LE(popups(i), popups(i - 1)) << "frame " << trace[i]["frame"];
    }
}
