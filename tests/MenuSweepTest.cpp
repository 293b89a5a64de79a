// Every menu item clicked in turn, in a level and outside it, with frames in between:
// the game survives every command in every scene, and its boxes get their defaults.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "support/HeadlessGame.h"
#include "sprites/engine/LevelGlobals.h"

namespace {

void ClickEverything(HeadlessGame& game) {
    TMainForm& f = game.Form();
    std::vector<std::string> names;
    for (const MenuItem* item : f.Menu.NamedItems())
        if (item->items.empty() && item->name != "GameExit") names.push_back(item->name);
    for (const std::string& name : names) {
        f.MenuClick(name);
        game.Frames(3);
        ASSERT_FALSE(f.CloseRequested()) << name;
    }
}

TEST(MenuSweep, EveryCommandInALevelAndOutside) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    game.Frames(2);
    game.Form().Menu.SetEnabled("MenuDebug", true);
    ClickEverything(game);  // starts in the level; the scene jumps carry it elsewhere
    game.Form().Scenes().NextScene = SceneMain;
    game.Frames(2);
    ClickEverything(game);
    // Afterwards every scene still runs: each waits for the player once entered.
    HostGame().player.life = 3;
    game.Machine().Scripted().SetHeld(0);
    for (int scene = 1; scene <= kSceneCount; ++scene) {
        game.Form().Scenes().NextScene = static_cast<SceneNo>(scene);
        game.Frames(5);
        EXPECT_EQ(game.Form().Scenes().Scene, scene);
    }
    game.Form().MenuClick("GameExit");
    EXPECT_TRUE(game.Form().CloseRequested());
}

}  // namespace
