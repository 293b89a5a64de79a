// Each shipped level can be finished: its script plays it headless from its start to the
// card of the next level, and the first three levels play in a row from the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/InputScript.h"
#include "data/GameState.h"
#include "support/HeadlessGame.h"
#include "sprites/LevelGlobals.h"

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

// Plays a level script from the current frame on until the level card shows; returns
// the frames it took (or -1 when the script ran out first).
long PlayLevel(HeadlessGame& game, const InputScript& script) {
    ScriptPlayer player(script);
    long span = script.FrameSpan();
    for (long frame = 0; frame < span + 400; ++frame) {
        for (const ScriptLine* line : player.LinesFor(frame))
            if (line->held) game.Machine().Scripted().SetHeld(*line->held);
        game.Frames(1);
        if (game.Form().Scene == SceneGameOver) return frame;
    }
    return -1;
}

struct LevelCase {
    const char* name;
    const char* next;
};

TEST(LevelScripts, EachLevelIsFinishedByItsScript) {
    for (LevelCase c : {LevelCase{"1-1", "ani01"}, LevelCase{"ani01", "1-2"}, LevelCase{"1-2", "1-3"},
                        LevelCase{"B_2", "1-2"}, LevelCase{"B_1", "1-3"}, LevelCase{"1-3", "1-4"},
                        LevelCase{"1-4", "2-1"}}) {
        SCOPED_TRACE(c.name);
        HeadlessGame game;
        TMainForm& f = game.Form();
        HostGame().player.level = FindLevelIndex(*f.MapLib.MapLib, c.name);
        ASSERT_GE(HostGame().player.level, 0);
        f.NextScene = SceneMain;
        game.Frames(1);
        ASSERT_EQ(f.Scene, SceneMain);
        EXPECT_GE(PlayLevel(game, LevelScript(c.name)), 0);
        EXPECT_EQ(f.Scene, SceneGameOver);
        EXPECT_EQ(HostGame().player.level, FindLevelIndex(*f.MapLib.MapLib, c.next));
        EXPECT_EQ(HostGame().player.life, 3);  // finished, not died
    }
}

TEST(LevelScripts, TheFirstLevelsPlayInARowFromTheTitle) {
    HeadlessGame game;
    TMainForm& f = game.Form();
    ScriptedInput& input = game.Machine().Scripted();
    // Space through the logo, the title and the letter.
    input.SetHeld(Bit(Button(1)));
    for (int i = 0; i < 200 && f.Scene != SceneMain; ++i) game.Frames(1);
    ASSERT_EQ(f.Scene, SceneMain);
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
        ASSERT_EQ(f.Scene, SceneMain);
        game.Frames(1);
    }
    EXPECT_EQ(f.LevelName(HostGame().player.level), "1-3");
    EXPECT_GT(HostGame().player.score, 0);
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
