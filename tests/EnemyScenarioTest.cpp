// Enemies in the real game: a small test level built from text with the map tool, played
// headless by the game itself from an input script; the state file and the per-frame
// trace of sprites show what each kind did.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameDir.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

int Run(const std::string& cmd) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (p == nullptr) return -1;
    char buf[4096];
    while (fread(buf, 1, sizeof buf, p) > 0) {
    }
    return pclose(p);
}

struct Cell {
    int col, row;
    char c;
};

// One play of the test level: 20 x 15 cells, ground on rows 13 and 14, the given tiles
// and objects, the hero's start cell; the script and the frame count.
struct Play {
    std::vector<Cell> tiles, objects;
    int startCol = 0, startRow = 0;
    std::string script;
    long frames = 0;

    json state;
    std::vector<json> trace;  // one line per frame, with the sprites

    void Go(const std::string& name) {
        GameDir dir("enemy-" + name);
        // The shipped library with this level in the place of the first one.
        const fs::path src = dir.Path() / "maps";
        fs::copy(fs::path(ZOG_SOURCE_DIR) / "assets/maps", src, fs::copy_options::recursive);
        std::vector<std::string> t(15, std::string(20, '.')), o = t;
        for (int c = 0; c < 20; ++c) {
            t[13][c] = '=';
            t[14][c] = '#';
        }
        for (const Cell& x : tiles) t[x.row][x.col] = x.c;
        for (const Cell& x : objects) o[x.row][x.col] = x.c;
        std::ofstream level(src / "1-1.txt");
        level << "name 1-1\nmusic back1.mid\nbackground Blue\nsky 0xFF0000\nstart " << startCol << " " << startRow
              << "\nfurther 4 11 10 11\nrowskins 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
              << "tile-legend\n. 0\n= 1\n# 2\nS 480\n[ 60\n] 61\n( 630\n) 91\nend\n"
              << "object-legend\n. 0\ng 10\nf 13\nh 14\np 20\nn 22\nx 23\ne 24\nY 27\nend\ntile-grid\n";
        for (const auto& r : t) level << r << "\n";
        level << "end\nobject-grid\n";
        for (const auto& r : o) level << r << "\n";
        level << "end\n";
        level.close();
        fs::remove(dir.Path() / "zog.map");
        ASSERT_EQ(Run(std::string(ZOGKIT_EXE) + " map-build " + src.string() + " " + (dir / "zog.map")), 0);
        std::ofstream(dir / "script.txt") << script;
        ASSERT_EQ(Run(std::string(ZOG_EXE) + " --headless --level 0 --scene 4 --frames " + std::to_string(frames) +
                      " --input " + (dir / "script.txt") + " --state " + (dir / "state.json") + " --trace " +
                      (dir / "trace.jsonl") + " --trace-sprites"),
                  0);
        std::ifstream(dir / "state.json") >> state;
        std::ifstream lines(dir / "trace.jsonl");
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) trace.push_back(json::parse(line));
    }
    // The sprites of one class in a trace line.
    static std::vector<json> Of(const json& line, const std::string& cls) {
        std::vector<json> out;
        if (line.contains("sprites") && line["sprites"].is_array())
            for (const json& s : line["sprites"])
                if (s["class"] == cls) out.push_back(s);
        return out;
    }
    // The first trace line where cls shows, or null.
    const json* FirstWith(const std::string& cls) const {
        for (const json& line : trace)
            if (!Of(line, cls).empty()) return &line;
        return nullptr;
    }
    bool HeroEver(int state) const {
        for (const json& line : trace)
            if (line["hero"].is_object() && line["hero"]["state"] == state) return true;
        return false;
    }
    bool Logged(const std::string& text) const {
        for (const json& m : state["log"])
            if (m.get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
};

Play Level(std::vector<Cell> tiles, std::vector<Cell> objects, int startCol, int startRow, long frames) {
    Play p;
    p.tiles = std::move(tiles);
    p.objects = std::move(objects);
    p.startCol = startCol;
    p.startRow = startRow;
    p.script = "0 none\n";
    p.frames = frames;
    return p;
}

}  // namespace

TEST(EnemyScenario, EachKindPlaysItsPartInATestLevel) {
    struct Case {
        const char* name;
        Play play;
        std::function<void(const Play&)> check;
    };
    std::vector<Case> cases;
    // Walled in one cell wide, so they wait under the hero's fall.
    const std::vector<Cell> pit = {{7, 12, 'S'}, {9, 12, 'S'}};
    cases.push_back({"toad", Level(pit, {{8, 12, 'g'}}, 8, 3, 100), [](const Play& p) {
                         EXPECT_EQ(p.state["player"]["score"], 100);  // stomped
                         EXPECT_NE(p.FirstWith("TBonus100"), nullptr);
                         EXPECT_FALSE(p.HeroEver(3));
                         EXPECT_FALSE(p.HeroEver(1));
                     }});
    cases.push_back({"hedgehog", Level(pit, {{8, 12, 'h'}}, 8, 3, 100), [](const Play& p) {
                         EXPECT_TRUE(p.HeroEver(3));  // landing on it kills a small hero
                         EXPECT_EQ(p.state["player"]["score"], 0);
                     }});
    cases.push_back({"flower",
                     Level({{8, 11, '['}, {9, 11, ']'}, {8, 12, '('}, {9, 12, ')'}}, {{8, 10, 'p'}}, 2, 12, 3),
                     [](const Play& p) {
                         const json* first = p.FirstWith("TEnemyFlower");
                         ASSERT_NE(first, nullptr);
                         const json f = Play::Of(*first, "TEnemyFlower")[0];
                         EXPECT_EQ(f["x"], 8 * 16 + 8);   // into the pipe's middle
                         EXPECT_EQ(f["y"], 10 * 16 - 8);
                         EXPECT_EQ(f["z"], -2);           // behind the tiles
                     }});
    cases.push_back({"fire-stick", Level({}, {{8, 8, 'x'}}, 2, 12, 3), [](const Play& p) {
                         const json* first = p.FirstWith("TEnemyFireStick");
                         ASSERT_NE(first, nullptr);
                         const json s = Play::Of(*first, "TEnemyFireStick")[0];
                         EXPECT_EQ(s["x"], 8 * 16 - double(s["width"]) / 2);  // centred on its cell
                         EXPECT_EQ(s["y"], 8 * 16 - double(s["height"]) / 2);
                     }});
    cases.push_back({"poker-pot", Level({}, {{8, 11, 'e'}}, 2, 12, 60), [](const Play& p) {
                         const json* first = p.FirstWith("TEnemyPoker");
                         ASSERT_NE(first, nullptr);
                         const json pot = Play::Of(*first, "TEnemyPokers")[0];
                         const json poker = Play::Of(*first, "TEnemyPoker")[0];
                         EXPECT_EQ(double(poker["x"]) + double(poker["width"]), pot["x"]);  // out of its left side
                         EXPECT_EQ(Play::Of(*first, "TEnemyPokers")[0]["mode"], nullptr);  // not an enemy
                     }});
    cases.push_back({"hovering-tortoise", Level({}, {{8, 8, 'Y'}}, 8, 2, 60), [](const Play& p) {
                         EXPECT_EQ(p.state["player"]["score"], 100);  // stomped: its wings go
                         EXPECT_NE(p.FirstWith("TBonus"), nullptr);
                         EXPECT_NE(p.FirstWith("TEnemyTortoise"), nullptr);  // walking on without them
                         EXPECT_FALSE(p.HeroEver(3));
                     }});
    // A cannon on the ground row stands a cell higher than its cell, on the ground, and
    // fires its first shell out of its left side once its timer passes 150.
    cases.push_back({"cannon", Level({}, {{8, 12, 'n'}}, 2, 12, 170), [](const Play& p) {
                         const json* placed = p.FirstWith("TEnemyCannon");
                         ASSERT_NE(placed, nullptr);
                         const json cannon = Play::Of(*placed, "TEnemyCannon")[0];
                         EXPECT_EQ(cannon["y"], 12 * 16 - 16);
                         EXPECT_EQ(cannon["mode"], nullptr);  // not an enemy
                         const json* fired = p.FirstWith("TEnemyShell");
                         ASSERT_NE(fired, nullptr);
                         const json shell = Play::Of(*fired, "TEnemyShell")[0];
                         const json at = Play::Of(*fired, "TEnemyCannon")[0];
                         EXPECT_NEAR(double(shell["x"]) + double(shell["width"]), double(at["x"]), 1.7);
                         EXPECT_EQ(shell["y"], at["y"]);
                         EXPECT_FALSE(p.HeroEver(3));
                     }});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.play.Go(c.name);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(c.play.state["scene"], 4);
        c.check(c.play);
        EXPECT_FALSE(c.play.Logged("未定义的精灵类型"));
        EXPECT_FALSE(c.play.Logged("not found"));
    }
}
