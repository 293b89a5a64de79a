// The shipped "zog.map": level order and names, the tile set, and what the levels hold.
#include <gtest/gtest.h>

#include "sprites/Sprite_Factory_Method_Create.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/LevelSprites.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/headless/HeadlessPlatform.h"
#include "sprites/LevelState.h"
#include "support/BuildPaths.h"

namespace {

class ShippedMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateMapLib(lib, boxes));
        NoProgress progress;
        ASSERT_TRUE(LoadMapLib(lib, std::string(ZOG_GAME_DIR) + "/zog.map", false, boxes, progress));
        ASSERT_TRUE(boxes.Boxes().empty());
    }
    MapLibrary lib;
    ScriptedDialogs boxes;
};

// Ids the sprite factory can make; every other non-zero object cell would be a broken level.
const std::set<int> kDefinedIds = {4,  6,  7,  8,  10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25,
                                   26, 27, 28, 30, 31, 32, 33, 36, 37, 40, 41, 42, 43, 44, 45, 46, 47, 53, 56,
                                   60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 80, 81, 82, 83, 84,
                                   85, 86, 87, 88, 89, 90, 91, 92, 93, 94};

TEST_F(ShippedMap, LevelsStandInTheGamesIndexOrder) {
    const std::vector<std::string> names = {"1-1", "1-2", "1-3", "1-4", "2-1", "2-2", "2-3",
                                            "2-4", "B_1", "B_2", "B_3", "ani01", "3-1-1", "3-1-4",
                                            "3-3-2", "3-3-4", "w_1", "fly", "Level18"};
    ASSERT_EQ(lib.MapLib->Count(), static_cast<int>(names.size()));
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        EXPECT_EQ(lib.MapLib->Map(i)->LevelName, names[static_cast<size_t>(i)]);
        EXPECT_EQ(LevelIndexByName(*lib.MapLib, names[static_cast<size_t>(i)], boxes), i);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ShippedMap, TileSetHoldsTheAnimatedTilesAndTenNamedSkins) {
    const auto& grid = *lib.TileLib->TileList;
    EXPECT_EQ(grid.Width(), 30);
    EXPECT_GT(grid.Width() * grid.Height(), 2475);
    EXPECT_FALSE(grid.Obstacle(0));  // the empty tile
    EXPECT_TRUE(grid.Obstacle(1));   // ground
    EXPECT_FALSE(grid.Obstacle(2044));
    std::set<std::string> names;
    for (const auto& skin : lib.TileLib->Skins) names.insert(skin.SkinName);
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(lib.TileLib->Skins[4].SkinRows[0], 4);
    // Every skin group of a skin row keeps the attributes of the base tiles.
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 3; ++col)
            for (int v = 1; v < 10; ++v)
                EXPECT_EQ(grid.Obstacle(grid.IndexOf(col, row)), grid.Obstacle(grid.IndexOf(col + 3 * v, row)))
                    << "row " << row << " column " << col << " skin " << v;
}

TEST_F(ShippedMap, EveryLevelIsPlayable) {
    const auto& grid = *lib.TileLib->TileList;
    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    for (int i = 0; i < lib.MapLib->Count(); ++i) {
        const TMap& level = *lib.MapLib->Map(i);
        SCOPED_TRACE(level.LevelName);
        EXPECT_EQ(level.Height(), 15);
        EXPECT_GE(level.Width(), 20);
        for (int c = 0; c < level.Width(); ++c)
            for (int r = 0; r < level.Height(); ++r)
                ASSERT_LT(level.Layers[0].Get(c, r), grid.Width() * grid.Height());
        bool ends = false;
        for (const auto& s : sprites[static_cast<size_t>(i)]) {
            EXPECT_TRUE(kDefinedIds.count(s.Id)) << "id " << s.Id << " at " << s.Col << "," << s.Row;
            // A warp (TJump0..TJump14) ends a level too: a bonus room leaves by one.
            ends |= s.Id == 8 || s.Id == 6 || (s.Id >= 80 && s.Id <= 94);
        }
        // A sideways pipe mouth (tiles 90 and 120) ends a level as well: the hero leaves on
        // touching it; so does the switch that drops the boss's bridge (tile 2105).
        for (int c = 0; c < level.Width(); ++c)
            for (int r = 0; r < level.Height(); ++r) {
                int t = level.Layers[0].Get(c, r);
                ends |= (t == 90 || t == 120 || t == 2105) && grid.Obstacle(t);
            }
        EXPECT_TRUE(ends) << "no flag pole, exit, warp, pipe exit or bridge switch";
        // The hero starts in a free cell above solid ground.
        int start = level.Layers[0].Get(level.StartCol, level.StartRow);
        EXPECT_FALSE(grid.Obstacle(start));
        bool ground = false;
        for (int r = level.StartRow + 1; r < level.Height(); ++r)
            ground |= grid.Obstacle(level.Layers[0].Get(level.StartCol, r));
        EXPECT_TRUE(ground);
        const std::set<std::string> backgrounds = {"Blue", "Black", "GradFill0", "GradFill1", "RealSky"};
        EXPECT_TRUE(backgrounds.count(level.BackGround)) << level.BackGround;
    }
}

// The HUD's two lines of text cover the top two rows of cells (y 0..32) in every level:
// nothing a player needs may lie there. Objects (blocks, coins, platforms, warps, enemies)
// start below the band, except the water's surface effect and the invisible turning
// marker; no exit tile lies in it; and no ledge has its top in it (a solid cell of row 1
// under a free cell: the hero would stand on it hidden by the HUD). A roof that fills both
// rows, clouds and other free decoration may stay. Every violation is listed by level,
// column and row.
TEST_F(ShippedMap, NothingAPlayerNeedsLiesUnderTheHud) {
    constexpr int kBandRows = 2;
    const std::set<int> kAllowedIds = {7, 37};  // turning marker (invisible), water surface effect
    const auto& grid = *lib.TileLib->TileList;
    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    std::string violations;
    for (int i = 0; i < lib.MapLib->Count(); ++i) {
        const TMap& level = *lib.MapLib->Map(i);
        auto report = [&](int c, int r, const std::string& what) {
            violations += level.LevelName + " column " + std::to_string(c) + " row " + std::to_string(r) + ": " + what + "\n";
        };
        for (const auto& s : sprites[static_cast<size_t>(i)])
            if (s.Row < kBandRows && !kAllowedIds.count(s.Id)) report(s.Col, s.Row, "object id " + std::to_string(s.Id));
        for (int c = 0; c < level.Width(); ++c) {
            for (int r = 0; r < kBandRows; ++r) {
                const int t = level.Layers[0].Get(c, r);
                if (t == 90 || t == 120 || t == 2105) report(c, r, "exit tile " + std::to_string(t));
            }
            const int top = level.Layers[0].Get(c, 0), below = level.Layers[0].Get(c, kBandRows - 1);
            if (grid.Obstacle(below) && !grid.Obstacle(top))
                report(c, kBandRows - 1, "ledge tile " + std::to_string(below) + " under a free cell");
        }
    }
    EXPECT_EQ(violations, "");
}

// Enemies that leave their row keep below the HUD band too: a hopper hidden under the
// HUD at the top of its hop lands unseen on the hero. A walker keeps to its row (it only
// ever falls); a hopper (the hopping attacker, the flying tortoise) leaps from its row
// with half the hero's jump power, at most the high jump's, losing a pixel a frame, so it
// rises n(n+1)/2 pixels above the ground it lands on first (one placed over a pit falls out
// of the level); the hovering tortoise bobs 60 pixels up from where it starts.
// Each path's top must stay at y 32 or below. Every violation is listed by level, column
// and row.
TEST_F(ShippedMap, NoEnemyPathReachesUnderTheHud) {
    constexpr int kBandBottom = 32;  // pixels: the HUD's two rows of cells
    constexpr int kCell = 16;
    constexpr int kHop = BaseJump / 2;
    const std::map<int, int> kRise = {
        {11, kHop * (kHop + 1) / 2},  // flying tortoise, hops on landing
        {13, kHop * (kHop + 1) / 2},  // hopping attacker
        {27, 60},                     // hovering tortoise
    };
    const auto& grid = *lib.TileLib->TileList;
    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    std::string violations;
    for (int i = 0; i < lib.MapLib->Count(); ++i) {
        const TMap& level = *lib.MapLib->Map(i);
        for (const auto& s : sprites[static_cast<size_t>(i)]) {
            const auto rise = kRise.find(s.Id);
            if (rise == kRise.end()) continue;
            // A hopper placed in the air falls to the ground below it before its first hop.
            int row = s.Row;
            if (s.Id != 27)
                while (row + 1 < level.Height() && !grid.Obstacle(level.Layers[0].Get(s.Col, row + 1))) ++row;
            if (row + 1 >= level.Height()) continue;  // over a pit: it falls out of the level
            const int top = row * kCell - rise->second;
            if (top < kBandBottom)
                violations += level.LevelName + " column " + std::to_string(s.Col) + " row " + std::to_string(s.Row) +
                              ": object id " + std::to_string(s.Id) + " rises from row " + std::to_string(row) +
                              " to y " + std::to_string(top) + "\n";
        }
    }
    EXPECT_EQ(violations, "");
}

// A piranha flower rises from its pipe on a fixed cycle, unseen while it is down, so the
// road never has to go over its pipe: every flower's pipe stands on the ground with ground
// on both sides, where the hero can jump it whole instead of landing on it (a pipe over a
// pit is a stepping stone). Every flower that breaks this is listed.
TEST_F(ShippedMap, NoFlowersPipeIsASteppingStone) {
    const auto& grid = *lib.TileLib->TileList;
    const std::set<int> kPipe = {60, 61, 630, 91};
    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    std::string violations;
    for (int i = 0; i < lib.MapLib->Count(); ++i) {
        const TMap& level = *lib.MapLib->Map(i);
        for (const auto& s : sprites[static_cast<size_t>(i)]) {
            if (s.Id != 20) continue;
            const std::string where = level.LevelName + " flower at column " + std::to_string(s.Col) + " row " +
                                      std::to_string(s.Row);
            // The pipe is the flower's column and the next; its foot is the first cell
            // below that is no pipe.
            int foot = s.Row + 1;
            while (foot < level.Height() && kPipe.count(level.Layers[0].Get(s.Col, foot))) ++foot;
            auto solid = [&](int c, int r) {
                return c >= 0 && c < level.Width() && r < level.Height() && grid.Obstacle(level.Layers[0].Get(c, r));
            };
            if (!solid(s.Col, foot) || !solid(s.Col + 1, foot))
                violations += where + ": the pipe stands over a pit\n";
            else if (!solid(s.Col - 1, foot) || !solid(s.Col + 2, foot))
                violations += where + ": no ground beside the pipe\n";
        }
    }
    EXPECT_EQ(violations, "");
}

// The first level teaches before it tests: its first screens hold a walker to stomp, a
// question block with the mushroom and a pipe low enough for a plain jump; further on come
// the gaps, the taller pipes, the flag pole, and the secret pipe whose top leads (Down held)
// into the bonus room. Only objects whose classes are in the game are placed.
TEST_F(ShippedMap, FirstLevelTeachesFirstAndHidesAPipeToTheBonusRoom) {
    const TMap& level = *lib.MapLib->Map(0);
    const auto& grid = *lib.TileLib->TileList;
    constexpr int kFirstScreens = 40;  // columns
    constexpr int kGroundRow = 13;
    int gaps = 0, pipeTops = 0, lowPipeAt = -1;
    for (int c = 0; c < level.Width(); ++c) {
        if (!grid.Obstacle(level.Layers[0].Get(c, kGroundRow))) ++gaps;
        for (int r = 0; r < level.Height(); ++r) {
            if (level.Layers[0].Get(c, r) != 60) continue;
            ++pipeTops;
            // A plain jump rises a little over two tiles.
            if (r >= kGroundRow - 2 && lowPipeAt < 0) lowPipeAt = c;
        }
    }
    EXPECT_GE(gaps, 5);
    EXPECT_GE(pipeTops, 4);
    ASSERT_GE(lowPipeAt, 0);
    EXPECT_LT(lowPipeAt, kFirstScreens);
    std::multiset<int> ids;
    int firstWalker = -1, firstMushroomBlock = -1, warps = 0;
    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    for (const auto& s : sprites[0]) {
        ids.insert(s.Id);
        if (s.Id == 10 && firstWalker < 0) firstWalker = s.Col;
        if (s.Id == 47 && firstMushroomBlock < 0) firstMushroomBlock = s.Col;
        if (s.Id == 89) {
            ++warps;
            // It sits on a pipe top, where the hero stands to press Down.
            EXPECT_EQ(level.Layers[0].Get(s.Col, s.Row + 1), 60) << "warp at " << s.Col << "," << s.Row;
        }
    }
    EXPECT_GE(firstWalker, 0);
    EXPECT_LT(firstWalker, kFirstScreens);
    EXPECT_GE(firstMushroomBlock, 0);
    EXPECT_LT(firstMushroomBlock, kFirstScreens);
    EXPECT_EQ(warps, 1);
    EXPECT_EQ(ids.count(8), 1u);  // one flag pole
    for (int id : ids) EXPECT_TRUE(IsSpriteIdDefined(id)) << id;
}

}  // namespace
