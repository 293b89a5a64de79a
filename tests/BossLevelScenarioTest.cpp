// The boss's keep as shipped, played headless by the game itself from an input script, both
// ways twenty hits can come: the level's own script, where the hero gets past the fire stick,
// lands on the boss and bounces on it until its lives are gone; and a hero who stands on the
// bridge and fires lasers at it. Either way the level is won and the game goes on to the
// ending.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/GameDir.h"

using nlohmann::json;

namespace {

int RunGame(const std::string& cmd) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (p == nullptr) return -1;
    char buf[4096];
    while (fread(buf, 1, sizeof buf, p) > 0) {
    }
    return pclose(p);
}

// The shooting hero: powered up from the Debug menu, over the pillar as in the level's own
// script, then on the bridge it is powered up again (the fire stick took the power), takes
// the laser and fires every sixth frame while the boss walks into range.
std::string LaserScript() {
    std::string s =
        "0 text:dbug\n"
        "3 menu:Menu_SetTavioStatus2\n"
        "6 Right Button5\n"
        "26 Right Up Button5\n"
        "60 Right Button5\n"
        "200 none\n"
        "202 menu:Menu_SetTavioStatus2 menu:BulletLaser\n";
    for (int frame = 208; frame < 1400; frame += 6)
        s += std::to_string(frame) + " Button1\n" + std::to_string(frame + 3) + " none\n";
    return s;
}

struct BossCase {
    const char* name;
    bool stomps;  // each step one hit, bouncing the hero; else the lasers' hits
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossLevel : public testing::TestWithParam<BossCase> {};

}  // namespace

TEST_P(BossLevel, TheScriptedHeroDefeatsTheBossAndTheGameGoesOnToTheEnding) {
    const BossCase& c = GetParam();
    GameDir dir(std::string("boss-level-") + c.name);
    std::string script = std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/2-4.txt";
    if (!c.stomps) {
        script = dir / "laser.txt";
        std::ofstream(script, std::ios::binary) << LaserScript();
    }
    ASSERT_EQ(RunGame(std::string(ZOG_EXE) + " --headless --level 7 --scene 4 --frames 1500 --input " + script +
                      " --state " + (dir / "state.json") + " --trace " + (dir / "trace.jsonl") + " --trace-sprites"),
              0);
    json state;
    std::ifstream(dir / "state.json") >> state;
    std::vector<json> trace;
    std::ifstream lines(dir / "trace.jsonl");
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) trace.push_back(json::parse(line));
    ASSERT_FALSE(trace.empty());

    // The boss: in the level once its column scrolls in, twenty lives going down (one a
    // step), then defeated (mode 3) with its burst of explosions.
    int lastLife = 21, defeatedAt = -1, explosions = 0, leftAt = -1, lasers = 0;
    for (const json& t : trace) {
        if (t["scene"] != 4) break;
        for (const json& s : t["sprites"]) {
            if (s["class"] == "TEnemyBoss") {
                const int life = s["life"];
                EXPECT_LE(life, lastLife);
                if (c.stomps) {
                    EXPECT_GE(life, lastLife - 1) << "one life a step at most, frame " << t["frame"];
                }
                lastLife = life;
                if (s["mode"] == 3 && defeatedAt < 0) defeatedAt = t["frame"];
            }
            if (s["class"] == "TBakuhatu") ++explosions;
            if (s["class"] == "TBulletLaser") ++lasers;
        }
        if (!t["hero"].is_null() && t["hero"]["state"] == 4 && leftAt < 0) leftAt = t["frame"];
        ASSERT_TRUE(t["hero"].is_null() || t["hero"]["state"] != 3) << "the hero died, frame " << t["frame"];
    }
    EXPECT_EQ(lastLife, 0);
    ASSERT_GT(defeatedAt, 0);
    EXPECT_GT(explosions, 0);
    EXPECT_EQ(lasers > 0, !c.stomps);
    // The level is won 188 frames after the burst (a frame after the last hit).
    EXPECT_EQ(leftAt - defeatedAt, 188);
    // After the tally, the ending (scene 11), with no life lost.
    EXPECT_EQ(state["scene"], 11);
    EXPECT_EQ(state["player"]["life"], 3);
    EXPECT_GE(state["player"]["score"].get<int>(), 19 * 100 + 500 + 21 * 1000);
}

INSTANTIATE_TEST_SUITE_P(BothWays, BossLevel, testing::Values(BossCase{"stomps", true}, BossCase{"lasers", false}),
                         [](const testing::TestParamInfo<BossCase>& i) { return std::string(i.param.name); });
