// The HUD on the palest sky with its widest values: five columns that never touch, each
// ringed in black so that white text stays readable on white.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "sprites/LevelGlobals.h"
#include "support/HeadlessGame.h"

namespace {

TEST(Hud, WidestValuesStandInFiveSeparateOutlinedColumnsOnTheWhiteSky) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    TMainForm& f = game.Form();
    // The level with the longest name.
    int longest = 0;
    for (int i = 0; i < f.LevelCount(); ++i)
        if (f.LevelName(i).size() > f.LevelName(longest).size()) longest = i;
    ASSERT_GE(f.LevelName(longest).size(), 7u);
    HostGame().player.level = longest;
    // No level objects at all, from the first screen on: nothing near the HUD, no foe.
    f.Options.NoSprite.SetChecked(true);
    game.Frames(2);
    ASSERT_EQ(f.Scene, SceneMain);
    f.Options.ForceGradient1.SetChecked(true);  // white at the top
    f.Options.ShowLogo.SetChecked(false);
    HostGame().player.score = 9999999;
    HostGame().player.life = 99;
    HostGame().player.coin = 9999;
    game.Frames(400);  // past the newcomer's key hint
    ASSERT_EQ(f.Scene, SceneMain);

    // The values' row: each surface row of the gradient is one colour, so anything else is
    // text or its ring.
    const Surface& s = game.Screen();
    const uint16_t black = s.ColorMatch(clBlack), white = s.ColorMatch(clWhite);
    std::vector<std::pair<int, int>> columns;  // [first, last] x of each run of text
    bool ringed = true;
    for (int x = 0; x < 300; ++x) {
        bool ink = false;
        for (int y = 20; y < 36; ++y) ink = ink || s.Row(y)[x] != s.Row(y)[319];
        if (!ink) continue;
        if (!columns.empty() && x - columns.back().second <= 4)
            columns.back().second = x;
        else
            columns.push_back({x, x});
    }
    // Every white text pixel has a black pixel beside it somewhere in its 3 x 3 block.
    for (int y = 20; y < 36; ++y)
        for (int x = 1; x < 300; ++x) {
            if (s.Row(y)[x] != white) continue;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near = near || s.Row(y + dy)[x + dx] == black;
            ringed = ringed && near;
        }
    ASSERT_EQ(columns.size(), 5u) << "world, lives, coins, score and time apart";
    EXPECT_TRUE(ringed);
    // The palest part of the sky is white itself: the white text is there only by its ring.
    EXPECT_EQ(s.Row(0)[319], white);
}

}  // namespace
