// Each shipped level can be finished: its script plays it headless from its start to the
// card of the next level, and the first three levels play in a row from the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/record/InputScript.h"
#include "data/GameState.h"
#include "support/HeadlessGame.h"
#include "sprites/engine/LevelGlobals.h"
#include "support/BuildPaths.h"

namespace {

InputScript LevelScript(const std::string& name) {
    std::ifstream f(std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/" + name + ".txt");
    std::stringstream ss;
    ss << f.rdbuf();
    std::string error;
    std::optional<InputScript> s = ParseInputScript(ss.str(), error);
    EXPECT_TRUE(s) << name << ": " << error;
    return s.value_or(InputScript{});
}

// Plays a level script from the current frame on until the level has been left (the
// scene machine has gone on from the level); returns the frames it took (or -1 when the
// script ran out first).
long PlayLevel(HeadlessGame& game, const InputScript& script) {
    ScriptPlayer player(script);
    long span = script.FrameSpan();
    for (long frame = 0; frame < span + 400; ++frame) {
        for (const ScriptLine* line : player.LinesFor(frame))
            if (line->held) game.Machine().Scripted().SetHeld(*line->held);
        game.Frames(1);
        if (game.Form().Scenes().Scene != SceneMain) return frame;
    }
    return -1;
}

// The road: where finishing each level leads, and the scene shown first. The levels of
// a new game run 1-1 .. 2-4; the bonus rooms are entered by warp pipes and lead on; the
// levels only the Debug menu reaches lead to 1-1 (w_1 into the water level 2-2).
struct RoadStep {
    const char* name;
    const char* next;
    SceneNo scene;
};
constexpr RoadStep kRoad[] = {
    {"1-1", "ani01", SceneGameOver},   {"ani01", "1-2", SceneGameOver}, {"1-2", "1-3", SceneGameOver},
    {"1-3", "1-4", SceneGameOver},     {"1-4", "2-1", SceneGameOver},   {"2-1", "2-2", SceneWater},
    {"2-2", "2-3", SceneGameOver},     {"2-3", "2-4", SceneGameOver},   {"2-4", "1-1", SceneEnd},
    {"B_1", "1-3", SceneGameOver},     {"B_2", "1-2", SceneGameOver},   {"B_3", "2-4", SceneGameOver},
    {"3-1-1", "1-1", SceneGameOver},   {"3-1-4", "1-1", SceneGameOver}, {"3-3-2", "1-1", SceneGameOver},
    {"3-3-4", "1-1", SceneGameOver},   {"w_1", "2-2", SceneGameOver},   {"fly", "1-1", SceneGameOver},
    {"Level18", "1-1", SceneGameOver},
};

std::vector<std::string> ShippedScripts() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(ZOG_SOURCE_DIR) / "assets/maps/scripts"))
        if (e.path().extension() == ".txt" && e.path().stem() != "whole-game") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(LevelScripts, EachLevelIsFinishedByItsScriptWhereTheRoadLeads) {
    // The levels' indices, from one game's map library (one game at a time).
    std::map<std::string, int> indices;
    {
        HeadlessGame probe;
        for (const std::string& name : ShippedScripts()) indices[name] = FindLevelIndex(*probe.Form().MapLib.MapLib, name);
    }
    for (const std::string& name : ShippedScripts()) {
        SCOPED_TRACE(name);
        const RoadStep* step = std::find_if(std::begin(kRoad), std::end(kRoad),
                                            [&](const RoadStep& s) { return name == s.name; });
        ASSERT_NE(step, std::end(kRoad)) << "a script for a level the road does not know";
        // Started as the command line starts a level script: the script's menu and text
        // lines run too.
        CommandLine options;
        options.scene = SceneMain;
        options.inputFile = std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/" + name + ".txt";
        const int index = indices[name];
        ASSERT_GE(index, 0);
        options.level = index;
        HeadlessGame game(options);
        TMainForm& f = game.Form();
        const long span = LevelScript(name).FrameSpan();
        game.Frames(1);
        ASSERT_EQ(f.Scenes().Scene, SceneMain);
        for (long frame = 1; frame < span + 400 && f.Scenes().Scene == SceneMain; ++frame) game.Frames(1);
        EXPECT_EQ(f.Scenes().Scene, step->scene);
        EXPECT_EQ(HostGame().player.level, FindLevelIndex(*f.MapLib.MapLib, step->next));
        EXPECT_EQ(HostGame().player.life, 3);  // finished, not died
    }
}

TEST(LevelScripts, TheFirstLevelsPlayInARowFromTheTitle) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    ScriptedInput& input = game.Machine().Scripted();
    // Space through the logo, the title and the letter.
    input.SetHeld(Bit(Button(1)));
    for (int i = 0; i < 200 && f.Scenes().Scene != SceneMain; ++i) game.Frames(1);
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    EXPECT_FALSE(HostGame().ShowLetter);
    input.SetHeld(0);
    for (const char* level : {"1-1", "ani01", "1-2"}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(f.LevelName(HostGame().player.level), level);
        ASSERT_GE(PlayLevel(game, LevelScript(level)), 0);
        // The card: Space and a 600 ms fade lead into the next level.
        input.SetHeld(Bit(Button(1)));
        game.Frames(1);
        input.SetHeld(0);
        ASSERT_EQ(f.Scenes().Scene, SceneMain);
        game.Frames(1);
    }
    EXPECT_EQ(f.LevelName(HostGame().player.level), "1-3");
    EXPECT_GT(HostGame().player.score, 0);
}

// The whole game by its one script, played as "zog --headless --input whole-game.txt"
// plays it: the road's levels in order, the water scene after 2-1, the ending after 2-4,
// then a game lost into the name entry and the high-score table, which takes the name.
TEST(LevelScripts, TheWholeGameScriptPlaysTheRoadFromTheTitleToTheHighScores) {
    const std::string path = std::string(ZOG_SOURCE_DIR) + "/assets/maps/scripts/whole-game.txt";
    CommandLine options;
    options.inputFile = path;
    HeadlessGame game(options);
    TMainForm& f = game.Form();
    const long span = LevelScript("whole-game").FrameSpan();
    std::vector<std::string> levels;
    bool water = false, ending = false;
    int lastScene = -1;
    for (long frame = 0; frame < span; ++frame) {
        game.Frames(1);
        if (f.Scenes().Scene == SceneMain && lastScene != SceneMain) levels.push_back(f.LevelName(HostGame().player.level));
        water = water || f.Scenes().Scene == SceneWater;
        ending = ending || f.Scenes().Scene == SceneEnd;
        lastScene = f.Scenes().Scene;
    }
    const std::vector<std::string> road = {"1-1", "ani01", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3", "2-4"};
    ASSERT_GT(levels.size(), road.size());
    EXPECT_EQ(std::vector<std::string>(levels.begin(), levels.begin() + static_cast<long>(road.size())), road);
    for (size_t i = road.size(); i < levels.size(); ++i) EXPECT_EQ(levels[i], "1-1");  // the game lost on purpose
    EXPECT_TRUE(water);
    EXPECT_TRUE(ending);
    EXPECT_EQ(f.Scenes().Scene, SceneHighScore);
    bool named = false;
    for (int i = 0; i < THighScoreTable::kEntries; ++i) named = named || f.Settings.HighScores[i].name == "ZOG";
    EXPECT_TRUE(named);
}

// Each level script is also a golden run: listed in tests/golden/goldens.txt with the
// script as its input, and recorded.
TEST(LevelScripts, EachLevelScriptHasAGoldenRun) {
    namespace fs = std::filesystem;
    const fs::path root = ZOG_SOURCE_DIR;
    std::ifstream list(root / "tests/golden/goldens.txt");
    ASSERT_TRUE(list);
    std::stringstream ss;
    ss << list.rdbuf();
    const std::string goldens = ss.str();
    int scripts = 0;
    for (const auto& e : fs::directory_iterator(root / "assets/maps/scripts")) {
        if (e.path().extension() != ".txt") continue;
        ++scripts;
        const std::string name = e.path().stem().string();
        EXPECT_NE(goldens.find("\n" + name + " "), std::string::npos) << name;
        EXPECT_NE(goldens.find("--input assets/maps/scripts/" + name + ".txt\n"), std::string::npos) << name;
        EXPECT_TRUE(fs::exists(root / "tests/golden" / (name + ".replay"))) << name;
    }
    EXPECT_GT(scripts, 0);
    EXPECT_TRUE(fs::exists(root / "tests/golden/tour.replay"));
}

}  // namespace
