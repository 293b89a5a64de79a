// The shipped "zog.map": level order and names, the tile set, and what the levels hold.
#include <gtest/gtest.h>

#include "sprites/Sprite_Factory_Method_Create.h"

#include <set>
#include <string>
#include <vector>

#include "data/LevelSprites.h"
#include "data/LoadProgress.h"
#include "data/MapLibrary.h"
#include "media/headless/HeadlessPlatform.h"

namespace {

class ShippedMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateMapLib(lib, boxes));
        NoProgress progress;
        ASSERT_TRUE(LoadMapLib(lib, ZOG_GAME_DIR "/zog.map", false, boxes, progress));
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
