// The HUD on the palest sky with its widest values: five columns that never touch, each
// ringed in black so that white text stays readable on white.
#include <gtest/gtest.h>

#include "data/GameState.h"
#include "sprites/engine/LevelGlobals.h"
#include "support/HeadlessGame.h"

namespace {

TEST(Hud, WidestValuesStandInFiveSeparateOutlinedColumnsOnTheWhiteSky) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    TMainForm& f = game.Form();
    // The level with the longest name the HUD shows, of those with open sky over their
    // first screen (a roof would be ink in every column).
    auto openSky = [&](int i) {
        const TMap& level = *f.MapLib.MapLib->Map(i);
        for (int c = 0; c < 20 && c < level.Width(); ++c)
            for (int r = 0; r < 3; ++r)
                if (level.Layers[0].Get(c, r) != 0) return false;
        return true;
    };
    int longest = 0;
    for (int i = 0; i < f.LevelCount(); ++i)
        if (openSky(i) && f.ShownLevelName(i).size() > f.ShownLevelName(longest).size()) longest = i;
    ASSERT_GE(f.ShownLevelName(longest).size(), 10u);
    HostGame().player.level = longest;
    // No level objects at all, from the first screen on: nothing near the HUD, no foe.
    f.Options.NoSprite.SetChecked(true);
    game.Frames(2);
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    f.Options.ForceGradient1.SetChecked(true);  // white at the top
    f.Options.ShowLogo.SetChecked(false);
    HostGame().player.score = 9999999;
    HostGame().player.life = 99;
    HostGame().player.coin = 9999;
    game.Frames(400);  // past the newcomer's key hint
    ASSERT_EQ(f.Scenes().Scene, SceneMain);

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
        // A space between two words leaves a gap of 5 pixels; the columns stand 8 or more apart.
        if (!columns.empty() && x - columns.back().second <= 5)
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
    std::string runs;
    for (auto [a, b] : columns) runs += " " + std::to_string(a) + ".." + std::to_string(b);
    ASSERT_EQ(columns.size(), 5u) << "world, lives, coins, score and time apart:" << runs;
    EXPECT_TRUE(ringed);
    // The palest part of the sky is white itself: the white text is there only by its ring.
    EXPECT_EQ(s.Row(0)[319], white);
}

// The pulsing maker's logo of "Show LOGO" keeps off the HUD: with the same level, values
// and frozen time, the HUD's rows look the same with the logo as without it, and the logo
// is drawn (elsewhere on the screen). It keeps off the way ahead too: every pixel it
// changes lies in the bottom rows of the left half, over ground the hero has passed, and
// even at its brightest it lets what lies under it show (no pixel turns white).
TEST(Hud, TheLogoCoversNoHudValue) {
    CommandLine o;
    o.scene = SceneMain;
    HeadlessGame game(o);
    TMainForm& f = game.Form();
    f.Options.NoSprite.SetChecked(true);
    f.Options.UnlimitedTime.SetChecked(true);
    game.Frames(2);
    ASSERT_EQ(f.Scenes().Scene, SceneMain);
    f.Options.ForceGradient1.SetChecked(true);
    game.Frames(400);  // past the newcomer's key hint
    auto picture = [&] {
        const Surface& s = game.Screen();
        std::vector<uint16_t> p;
        for (int y = 0; y < 240; ++y) p.insert(p.end(), s.Row(y), s.Row(y) + 320);
        return p;
    };
    f.Options.ShowLogo.SetChecked(false);
    game.Frames(1);
    const std::vector<uint16_t> without = picture();
    f.Options.ShowLogo.SetChecked(true);
    f.LogoCounter = 128;  // the pulse at its brightest
    game.Frames(1);
    const std::vector<uint16_t> with = picture();
    constexpr int kHudRows = 36;  // the two lines of text with their rings
    constexpr int kGroundTop = 208;  // the top of row 13, where the road's ground lies
    const uint16_t white = game.Screen().ColorMatch(clWhite);
    int differ = 0, differInHud = 0, differAhead = 0, whitened = 0;
    for (size_t i = 0; i < with.size(); ++i)
        if (with[i] != without[i]) {
            ++differ;
            const int x = static_cast<int>(i % 320), y = static_cast<int>(i / 320);
            differInHud += y < kHudRows;
            differAhead += x >= 160 || y < kGroundTop;
            whitened += with[i] == white;
        }
    EXPECT_GT(differ, 50) << "the logo is drawn";
    EXPECT_EQ(differInHud, 0) << "the logo lies over the HUD";
    EXPECT_EQ(differAhead, 0) << "the logo lies over the way ahead or above the ground rows";
    EXPECT_EQ(whitened, 0) << "the logo hides what lies under it";
}

}  // namespace
