// The boss's keep as shipped, played headless by the game itself from input scripts, four
// ways it can be won: the level's own script, where a small hero crosses the keep, jumps the
// boss and touches the switch that drops the bridge; and three heroes who follow the same
// road to the bridge, are powered up there from the Debug menu, and either bounce on the
// boss, or fire lasers, or fire fireballs that hop along the bridge into it, until its
// twenty lives are gone. Either way the level is won and the game goes on to the ending.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameDir.h"
#include "support/RunGame.h"
#include "support/BuildPaths.h"

using nlohmann::json;

namespace {

enum class Way { Switch, Stomps, Lasers, FireBalls };

// The level's own script as far as the bridge (the line "# at the bridge" marks it; the
// frame of the next line is where the hero stands at the bridge), then the Debug menu
// powers the hero up, and the way's own lines follow.
std::string ScriptToTheBridge(Way way) {
    std::ifstream level(std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/2-4.txt");
    std::string s = "0 text:dbug\n", line;
    long stop = -1;
    bool atBridge = false;
    while (std::getline(level, line)) {
        if (line.rfind("# at the bridge", 0) == 0) atBridge = true;
        if (line.empty() || line[0] == '#') continue;
        if (atBridge) {
            stop = std::stol(line);
            break;
        }
        s += line + "\n";
    }
    EXPECT_GT(stop, 0) << "2-4.txt marks where the hero reaches the bridge";
    auto at = [&](long frame, const std::string& tokens) { s += std::to_string(stop + frame) + " " + tokens + "\n"; };
    if (way == Way::Lasers) {
        // Fires every sixth frame while the boss walks into range.
        at(0, "none");
        at(2, "menu:Menu_SetTavioStatus2 menu:BulletLaser");
        for (long frame = 8; frame < 1200; frame += 6) {
            at(frame, "Button1");
            at(frame + 3, "none");
        }
    } else if (way == Way::FireBalls) {
        // The fire flower's own weapon: fireballs hop along the floor and the bridge into
        // the boss, two in the air at a time.
        at(0, "none");
        at(2, "menu:Menu_SetTavioStatus2");
        for (long frame = 8; frame < 1800; frame += 8) {
            at(frame, "Button1");
            at(frame + 4, "none");
        }
    } else {
        // Runs at the boss, lands on its back with a high jump and bounces on it, turning
        // left and right every third frame to stay on top.
        at(0, "Right");
        at(2, "menu:Menu_SetTavioStatus2");
        at(40, "Up Button5");
        at(62, "Right");
        for (long frame = 70; frame + 6 <= 570; frame += 6) {
            at(frame, "Left");
            at(frame + 3, "Right");
        }
        at(570, "none");
    }
    return s;
}

struct BossCase {
    const char* name;
    Way way;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossLevel : public testing::TestWithParam<BossCase> {};

}  // namespace

TEST_P(BossLevel, TheScriptedHeroWinsTheKeepAndTheGameGoesOnToTheEnding) {
    const BossCase& c = GetParam();
    GameDir dir(std::string("boss-level-") + c.name);
    std::string script = std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/2-4.txt";
    if (c.way != Way::Switch) {
        script = dir / "script.txt";
        std::ofstream(script, std::ios::binary) << ScriptToTheBridge(c.way);
    }
    ASSERT_EQ(RunGame(std::string(ZOG_EXE) + " --headless --level 7 --scene 4 --frames 2800 --input " + script +
                      " --state " + (dir / "state.json") + " --trace " + (dir / "trace.jsonl") + " --trace-sprites"),
              0);
    json state;
    std::ifstream(dir / "state.json") >> state;
    std::vector<json> trace;
    std::ifstream lines(dir / "trace.jsonl");
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) trace.push_back(json::parse(line));
    ASSERT_FALSE(trace.empty());

    // The boss: in the level once its column scrolls in, its lives going down (one a step)
    // until it is defeated (mode 3) with its burst of explosions; or, when the hero runs
    // under it to the switch, untouched while the bridge slides away beneath it.
    int lastLife = 21, defeatedAt = -1, explosions = 0, leftAt = -1, lasers = 0, fireballs = 0, status = -1;
    double bridgeStart = 0, bridgeEnd = 0;
    bool bossSeen = false;
    for (const json& t : trace) {
        if (t["scene"] != 4) break;
        for (const json& s : t["sprites"]) {
            if (s["class"] == "TEnemyBoss") {
                bossSeen = true;
                const int life = s["life"];
                EXPECT_LE(life, lastLife);
                if (c.way == Way::Stomps) {
                    EXPECT_GE(life, lastLife - 1) << "one life a step at most, frame " << t["frame"];
                }
                lastLife = life;
                if (s["mode"] == 3 && defeatedAt < 0) defeatedAt = t["frame"];
            }
            if (s["class"] == "TPedal_boss") {
                const double x = s["x"].get<double>() - t["background"]["x"].get<double>();
                if (bridgeStart == 0) bridgeStart = x;
                bridgeEnd = x;
            }
            if (s["class"] == "TBakuhatu") ++explosions;
            if (s["class"] == "TBulletLaser") ++lasers;
            if (s["class"] == "TBulletFireBall") ++fireballs;
        }
        if (!t["hero"].is_null() && t["hero"]["state"] == 4 && leftAt < 0) {
            leftAt = t["frame"];
            status = t["player"]["FStatus"];
        }
        ASSERT_TRUE(t["hero"].is_null() || t["hero"]["state"] != 3) << "the hero died, frame " << t["frame"];
    }
    ASSERT_TRUE(bossSeen);
    EXPECT_EQ(lasers > 0, c.way == Way::Lasers);
    EXPECT_EQ(fireballs > 0, c.way == Way::FireBalls);
    if (c.way == Way::Switch) {
        // A small hero all the way: it jumps the boss and touches the switch; the bridge
        // slides left by its own width and the boss falls with it.
        EXPECT_EQ(status, 0);
        EXPECT_EQ(lastLife, 20);
        EXPECT_EQ(defeatedAt, -1);
        EXPECT_GT(leftAt, 0);
        EXPECT_EQ(bridgeStart - bridgeEnd, 192);
    } else {
        EXPECT_EQ(lastLife, 0);
        ASSERT_GT(defeatedAt, 0);
        EXPECT_GT(explosions, 0);
        // The level is won 188 frames after the burst (a frame after the last hit).
        EXPECT_EQ(leftAt - defeatedAt, 188);
        EXPECT_GE(state["player"]["score"].get<int>(), 19 * 100 + 500 + 21 * 1000);
    }
    // After the tally, the ending (scene 11), with no life lost.
    EXPECT_EQ(state["scene"], 11);
    EXPECT_EQ(state["player"]["life"], 3);
}

INSTANTIATE_TEST_SUITE_P(FourWays, BossLevel,
                         testing::Values(BossCase{"switch", Way::Switch}, BossCase{"stomps", Way::Stomps},
                                         BossCase{"lasers", Way::Lasers}, BossCase{"fireballs", Way::FireBalls}),
                         [](const testing::TestParamInfo<BossCase>& i) { return std::string(i.param.name); });
