// Bricks and items played on the real game headless: a small level built here from text
// with the map tools, a hero driven by an input script, and the outcome read from the
// state file's player and sprites.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/GameState.h"
#include "data/PowerStatus.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "support/FileText.h"
#include "support/GameDir.h"
#include "support/HeadlessGame.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace {


int Shell(const std::string& cmd) {
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One screen, 15 columns: ground on rows 13 and 14, a wall at column 14 up to row 7, the hero at
// cell `start` ("COLUMN ROW"). The object rows are given by the test.
std::string Level(const std::string& name, const std::string& background, const std::string& legend,
                  const std::string& objects, const std::string& start = "1 12") {
    std::string text = "name " + name + "\nmusic back1.mid\nbackground " + background +
                       "\nsky 0xFF0000\nstart " + start + "\nfurther 1 12 1 12\n"
                       "rowskins 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                       "tile-legend\n. 0\n= 1\n# 2\nend\n"
                       "object-legend\n. 0\n" + legend + "end\n"
                       "tile-grid\n";
    for (int r = 0; r < 15; ++r) {
        if (r < 7)
            text += "...............\n";
        else if (r < 13)
            text += "..............#\n";
        else
            text += r == 13 ? "===============\n" : "###############\n";
    }
    text += "end\nobject-grid\n" + objects + "end\n";
    return text;
}

// The map library of the test's levels, in place of the game's (the tile set is the game's).
void InstallLevels(GameDir& dir, const std::vector<std::string>& levels) {
    const fs::path src = dir.Path() / "levels-src";
    fs::create_directories(src);
    fs::copy_file(std::string(ZOG_SOURCE_DIR) + "/assets/maps/tileset.txt", src / "tileset.txt");
    std::string list = "notice ZOG test levels\ntileset tileset.txt\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string file = "level" + std::to_string(i) + ".txt";
        Write((src / file).string(), levels[i]);
        list += "level " + file + "\n";
    }
    Write((src / "levels.txt").string(), list);
    fs::remove(dir.Path() / "zog.map");
    ASSERT_EQ(Shell(std::string("'") + ZOGKIT_EXE + "' map-build '" + src.string() + "' '" + (dir.Path() / "zog.map").string() +
                  "' > '" + (dir.Path() / "map-build.txt").string() + "' 2>&1"),
              0)
        << FileText((dir.Path() / "map-build.txt").string());
}

int CountClass(const nlohmann::json& sprites, const std::string& name) {
    int n = 0;
    for (const auto& s : sprites) n += s["class"] == name;
    return n;
}

const nlohmann::json* FirstClass(const nlohmann::json& sprites, const std::string& name) {
    for (const auto& s : sprites)
        if (s["class"] == name) return &s;
    return nullptr;
}

// The bricks over the hero's path, one kind every other column on row 9 (its underside 32
// pixels above the floor, in reach of a small hero's jump).
const char* const kBrickLegend =
    "c 41 coin brick\nq 46 question block\nb 40 brick\nh 56 hidden question block\nm 44 mushroom brick\n";
const char* const kBrickRows =
    "...............\n...............\n...............\n...............\n...............\n"
    "...............\n...............\n...............\n...............\n"
    "...c.q.b.h.m...\n"
    "...............\n...............\n...............\n...............\n...............\n";

// Walk right n frames, let the slide end, jump once and wait for the landing: one line per
// change of the held input.
struct ScriptWriter {
    std::string text;
    long frame = 0;
    void Walk(int n) {
        text += std::to_string(frame) + " Right\n";
        frame += n;
        text += std::to_string(frame) + " none\n";
        frame += 6;
    }
    void Jump() {
        text += std::to_string(frame) + " Up\n";
        frame += 1;
        text += std::to_string(frame) + " none\n";
        frame += 34;
    }
    void WalkLeft(int n) {
        text += std::to_string(frame) + " Left\n";
        frame += n;
        text += std::to_string(frame) + " none\n";
        frame += 6;
    }
    void Wait(int n) { frame += n; }
    std::string End() { return text + std::to_string(frame) + "\n"; }
};

// Plays level 0 of the folder's library headless from its "in.txt", writing "s.json",
// "t.jsonl" (with the sprites when asked) and the output to "out.txt"; the exit status.
int PlayScript(GameDir& dir, bool traceSprites) {
    return Shell("SDL_AUDIODRIVER=dummy '" + std::string(ZOG_EXE) + "' --headless --seed 3 --level 0 --scene 4 --input '" +
                 dir / "in.txt" + "' --state '" + dir / "s.json" + "'" + (traceSprites ? " --trace-sprites" : "") +
                 " --trace '" + dir / "t.jsonl" + "' > '" + dir / "out.txt" + "' 2>&1");
}

}  // namespace

TEST(ItemsScenario, AHeroBumpsBreaksCollectsAndIsScored) {
    GameDir dir("items-scenario");
    InstallLevels(dir, {Level("t-1", "Blue", kBrickLegend, kBrickRows)});
    ScriptWriter s;
    s.Walk(18);  // under the coin brick (column 3)
    s.Jump();
    s.Jump();
    s.Jump();
    s.Walk(17);  // the question block
    s.Jump();
    s.Walk(17);  // the plain brick: a small hero only bumps it
    s.Jump();
    s.Walk(17);  // the hidden block
    s.Jump();
    s.Walk(17);  // the mushroom brick: its mushroom walks off, turns at the wall and
    s.Jump();    // comes back to the waiting hero
    s.Wait(150);
    s.WalkLeft(36);  // back to the plain brick, which the big hero breaks
    s.Jump();
    s.Wait(100);
    Write(dir / "in.txt", s.End());
    ASSERT_EQ(PlayScript(dir, true), 0)
        << FileText(dir / "out.txt");
    const nlohmann::json state = nlohmann::json::parse(FileText(dir / "s.json"));
    const nlohmann::json& player = state["player"];
    const nlohmann::json& sprites = state["sprites"];

    // Three coins from the coin brick, one from the question block, one from the hidden
    // block: 5 coins, 1000 points; the mushroom 1000 more and a big hero.
    EXPECT_EQ(player["coin"], 5) << state.dump(1);
    EXPECT_EQ(player["score"], 2000);
    EXPECT_EQ(player["FStatus"], fsBig);
    EXPECT_EQ(player["life"], 3);
    EXPECT_EQ(CountClass(sprites, "TBrick_coin"), 1);       // six coins still in it
    EXPECT_EQ(CountClass(sprites, "TBrick_quiz"), 1);
    EXPECT_EQ(CountClass(sprites, "TBrick_mushroom"), 1);
    EXPECT_EQ(CountClass(sprites, "TBrick0"), 0);           // broken
    EXPECT_EQ(CountClass(sprites, "TMushroom"), 0);         // taken
    EXPECT_EQ(CountClass(sprites, "TBrickChip"), 0);        // fallen away
    const nlohmann::json* hidden = FirstClass(sprites, "TBrick_quiz_hide");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ((*hidden)["visible"], true);

    // Every kind was made: nothing in the log about undefined ids.
    EXPECT_EQ(state["log"].dump().find("未定义的精灵类型"), std::string::npos) << state["log"].dump();
    const std::string sounds = state["sounds"].dump();
    for (const char* heard : {"coin from brick", "bump", "mushroom", "PowerUp", "breakblock"})
        EXPECT_NE(sounds.find(heard), std::string::npos) << heard;
}

TEST(ItemsScenario, LaddersStarsLivesAndSpringBlocks) {
    GameDir dir("items-scenario-2");
    // Coins on the way; a ladder brick, a hidden extra life, a star brick, an extra-life brick
    // and a question block with a power-up overhead, two gaps apart (an item that drops into
    // a gap as wide as itself stays wedged there).
    const std::string rows =
        "...............\n...............\n...............\n...............\n...............\n"
        "...............\n...............\n...............\n...............\n"
        ".L..H..s..U..M.\n"
        "...............\n...............\n"
        "..oo...........\n"
        "...............\n...............\n";
    InstallLevels(dir, {Level("t-3", "GradFill0",
                              "o 71 coin\nL 45 ladder brick\nH 53 hidden extra life\nU 43 extra-life brick\n"
                              "M 47 question block with a power-up\ns 42 star brick\n",
                              rows, "0 12")});
    ScriptWriter s;
    s.Walk(8);  // under the ladder brick
    s.Jump();
    for (int i = 0; i < 4; ++i) {  // through the coins: the hidden life, the star, the life brick, the power-up
        s.Walk(27);
        s.Jump();
    }
    s.Wait(40);  // the power-up turns at the wall and walks off to the left: after it
    s.WalkLeft(70);
    s.Wait(100);
    Write(dir / "in.txt", s.End());
    ASSERT_EQ(PlayScript(dir, true), 0)
        << FileText(dir / "out.txt");
    const nlohmann::json state = nlohmann::json::parse(FileText(dir / "s.json"));
    const nlohmann::json& player = state["player"];
    const nlohmann::json& sprites = state["sprites"];
    // Two level coins (400); both extra lives walk back to the hero; the mushroom, caught
    // up with, makes it big (1000).
    EXPECT_EQ(player["coin"], 2) << state.dump(1);
    EXPECT_EQ(player["score"], 1400);
    EXPECT_EQ(player["life"], 5);
    EXPECT_EQ(player["FStatus"], fsBig);
    EXPECT_EQ(CountClass(sprites, "TCoin"), 0);
    EXPECT_EQ(CountClass(sprites, "TMushroom_1up"), 0);
    EXPECT_EQ(CountClass(sprites, "TMushroom"), 0);
    EXPECT_EQ(CountClass(sprites, "TStar"), 1);  // still bouncing about, out of reach
    // The ladder stands on its brick.
    const nlohmann::json* ladder = FirstClass(sprites, "TLadder");
    const nlohmann::json* ladderBrick = FirstClass(sprites, "TBrick_Ladder");
    ASSERT_NE(ladder, nullptr);
    ASSERT_NE(ladderBrick, nullptr);
    EXPECT_EQ((*ladder)["x"], (*ladderBrick)["x"]);
    EXPECT_EQ((*ladder)["y"].get<double>() + (*ladder)["height"].get<double>(), (*ladderBrick)["y"].get<double>());
    const nlohmann::json* hidden = FirstClass(sprites, "TBrick_1up_hide");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ((*hidden)["visible"], true);
    EXPECT_EQ(state["log"].dump().find("未定义的精灵类型"), std::string::npos) << state["log"].dump();
}

TEST(ItemsScenario, SpringBlocksThrowTheHero) {
    GameDir dir("items-scenario-3");
    // The hero starts over a spring block; a super spring block waits further on.
    std::string rows;
    for (int r = 0; r < 15; ++r) rows += r == 12 ? "...j.....J.....\n" : "...............\n";
    InstallLevels(dir, {Level("t-4", "RealSky", "j 67 spring block\nJ 68 super spring block\n", rows, "3 6")});
    Write(dir / "in.txt", "60 Right\n" "110 none\n" "400\n");
    ASSERT_EQ(PlayScript(dir, false), 0)
        << FileText(dir / "out.txt");
    // Each frame's record: where the hero was when first thrown with 31 and with 46 (a throw
    // starts at its speed, which then falls by one a frame).
    std::ifstream trace(dir / "t.jsonl");
    std::string line;
    double at31 = -1, at46 = -1;
    while (std::getline(trace, line)) {
        const nlohmann::json t = nlohmann::json::parse(line);
        if (t["hero"].is_null()) continue;
        const int vspeed = t["hero"]["vspeed"];
        const double x = t["hero"]["x"];
        if (vspeed == 31 && at31 < 0) at31 = x;
        if (vspeed == 46 && at46 < 0) at46 = x;
    }
    EXPECT_NEAR(at31, 3 * 16, 8);   // over the spring block
    EXPECT_NEAR(at46, 9 * 16, 16);  // over the super block
    const nlohmann::json state = nlohmann::json::parse(FileText(dir / "s.json"));
    EXPECT_EQ(CountClass(state["sprites"], "TBrick_Jump"), 1);
    EXPECT_EQ(CountClass(state["sprites"], "TBrick_Jump_Super"), 1);
}

TEST(ItemsScenario, APlacedMushroomIsAFlowerForABigOrFireHero) {
    struct Case {
        uint8_t status;
        const char* made;
        const char* notMade;
    };
    for (const Case c : {Case{fsSmall, "TMushroom", "TFlower"}, Case{fsBig, "TFlower", "TMushroom"},
                         Case{fsFire, "TFlower", "TMushroom"}}) {
        SCOPED_TRACE(c.made);
        std::string rows;
        for (int r = 0; r < 15; ++r) rows += r == 12 ? ".......p.......\n" : "...............\n";
        HeadlessGame game({}, [&](GameDir& dir) { InstallLevels(dir, {Level("t-2", "Black", "p 73 power-up\n", rows)}); });
        TMainForm& f = game.Form();
        HostGame().player.level = 0;
        HostGame().player.FStatus = c.status;
        f.Scenes().NextScene = SceneMain;
        game.Frames(3);
        ASSERT_EQ(f.Scenes().Scene, SceneMain);
        int made = 0, notMade = 0;
        for (int i = 0; i < f.SpriteEngine->Count(); ++i) {
            const std::string name = f.SpriteEngine->Items(i)->ClassName();
            made += name == c.made;
            notMade += name == c.notMade;
        }
        EXPECT_EQ(made, 1);
        EXPECT_EQ(notMade, 0);
    }
}
