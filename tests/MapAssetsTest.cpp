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
            ends |= s.Id == 8 || s.Id == 6 || (s.Id >= 80 && s.Id <= 94);  // pole, exit, warp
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

// Only objects whose classes are in the game are placed; enemies, bricks and items join
// the level with their classes.
TEST_F(ShippedMap, FirstLevelHasGroundGapsPipesMarkersAndTheFlag) {
    const TMap& level = *lib.MapLib->Map(0);
    const auto& grid = *lib.TileLib->TileList;
    int gaps = 0, pipeTops = 0;
    for (int c = 0; c < level.Width(); ++c) {
        if (!grid.Obstacle(level.Layers[0].Get(c, 13))) ++gaps;
        for (int r = 0; r < level.Height(); ++r) pipeTops += level.Layers[0].Get(c, r) == 60;
    }
    EXPECT_GE(gaps, 5);
    EXPECT_EQ(pipeTops, 4);
    std::multiset<int> ids;
    LevelSpriteLists sprites = getMapSpriteList(*lib.MapLib);
    for (const auto& s : sprites[0]) ids.insert(s.Id);
    EXPECT_EQ(ids.count(8), 1u);   // one flag pole
    EXPECT_GE(ids.count(7), 8u);   // obstacle markers before pipes and gaps
    for (int id : ids) EXPECT_TRUE(IsSpriteIdDefined(id)) << id;
}

}  // namespace
