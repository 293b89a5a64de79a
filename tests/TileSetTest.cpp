// Tile index arithmetic, obstacles, skin tiles and the skin remap of the tile set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MapLib.h"
#include "data/TileSet.h"
#include "media/headless/HeadlessPlatform.h"

namespace {

TEST(TileMap, IndexArithmeticOnAGridOfTen) {
    // Cells are stored by column: index = row * 10 + column, so 29 is column 9 of row 2. Each
    // Cells entry holds one column of Height cells, as the size of 30 after SetHeight shows.
    TTileMap map(10, 25);
    EXPECT_EQ(map.ColOf(29), 9);
    EXPECT_EQ(map.RowOf(29), 2);
    EXPECT_EQ(map.RowOf(200), 20);
    EXPECT_EQ(map.IndexOf(9, 2), 29);
    map.Set(4, 20, 5);
    map.SetHeight(30);
    map.SetWidth(12);
    EXPECT_EQ(map.Get(4, 20), 5);   // kept through the resize
    EXPECT_EQ(map.Get(11, 29), 0);  // new cells are zero
    EXPECT_EQ(map.Cells[11].size(), 30u);
    // Column 12 lies past the new width of 12, so Get returns 0 instead of reading out of range.
    EXPECT_EQ(map.Get(12, 0), 0);   // outside
}

TEST(TileMap, BmpListsCarryTheirTileSizeAndMaskName) {
    // A null dialog pointer is accepted. The bitmap exists but stays empty, with width 0, until
    // something is loaded into it.
    TTileMap_TileList tiles(10, 10, nullptr);
    EXPECT_EQ(tiles.TileWidth, 16);
    EXPECT_EQ(tiles.TileHeight, 16);
    EXPECT_EQ(tiles.MaskFile, "mask_TileList.bmp");
    ASSERT_TRUE(tiles.Bitmap);
    EXPECT_EQ(tiles.Bitmap->Width, 0);
}

TEST(TileList, SkinTilesAreTheFirstThreeColumnsOfTheFirstTwentyRows) {
    ScriptedDialogs boxes;
    TTileMap_TileList tiles(10, 30, &boxes);
    struct Case {
        int index;
        bool skin;
    } cases[] = {{29, false}, {22, true}, {0, true}, {2, true}, {3, false}, {190, true},
                 {192, true}, {200, false}, {201, false}, {-1, false}, {-10, false}};
    // With width 10, index 22 is column 2 of row 2 and index 190 is column 0 of row 19, so both
    // are skin. Index 3 is column 3 and index 200 is row 20, so both fall outside. Negative
    // indexes just return false and raise no box.
    for (const auto& c : cases) EXPECT_EQ(tiles.IsSkinTile(c.index), c.skin) << c.index;
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(TileList, ObstacleReadsTheAttributeInsideTheGridOnly) {
    ScriptedDialogs boxes;
    TTileMap_TileList tiles(10, 3, &boxes);
    tiles.Set(0, 0, 0);
    tiles.Set(9, 2, 1);
    tiles.Set(5, 1, 0x80);
    // Nonzero values count as obstacles, such as 1 at index 29 and 0x80 at index 15; a value of 0
    // does not.
    EXPECT_FALSE(tiles.Obstacle(0));
    EXPECT_TRUE(tiles.Obstacle(29));
    EXPECT_TRUE(tiles.Obstacle(15));
    EXPECT_TRUE(boxes.Boxes().empty());
    // Row 3 lies beyond the grid; a negative index has a negative column.
    EXPECT_FALSE(tiles.Obstacle(30));
    EXPECT_FALSE(tiles.Obstacle(-1));
    EXPECT_FALSE(tiles.Obstacle(1 << 30));
    // One box, then the repeats are only counted until the grid is loaded again.
    EXPECT_EQ(boxes.Boxes(), std::vector<std::string>{"TIndexMap.Obstacle(index2:integer):boolean; 出错"});
    // All three out-of-grid calls are counted, though only the first showed a box.
    EXPECT_EQ(tiles.ObstacleFailures(), 3);
    tiles.ResetReports();
    // After ResetReports, the next failure shows a box again, so there are now two.
    EXPECT_FALSE(tiles.Obstacle(-5));
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST(TileList, AGridOfWidthZeroReportsInsteadOfDividing) {
    ScriptedDialogs boxes;
    // With width 0 an index can't be split into row and column. Each method shows its own box once
    // and returns false, and the second IsSkinTile call adds no box.
    TTileMap_TileList tiles(0, 0, &boxes);
    EXPECT_FALSE(tiles.IsSkinTile(5));
    EXPECT_FALSE(tiles.Obstacle(5));
    EXPECT_FALSE(tiles.IsSkinTile(6));
    EXPECT_EQ(boxes.Boxes(), (std::vector<std::string>{"TTileMap.IsSkinTile Error!",
                                                       "TIndexMap.Obstacle(index2:integer):boolean; 出错"}));
}

TEST(TileSet, SkinTileFollowsTheCurrentLevelsRowSkins) {
    TMapLib maps;
    maps.AddMap(1, 1);
    TMap& level = maps.AddMap(1, 1);
    level.RowSkins[2] = 2;
    level.RowSkins[0] = 9;
    // SetMapLib lets SkinTile look up the current level's RowSkins; Current = 1 picks the second
    // map.
    TTileSet tiles(40, 90, nullptr);
    tiles.SetMapLib(&maps);
    maps.Current = 1;
    struct Case {
        int width, index, expected;
    } cases[] = {
        {40, 81, 87},       // column 1, row 2, skin 2: (1 + 6) + 80
        {40, 2, 29},        // row 0, skin 9: column 2 + 27
        {40, 41, 41},       // row 1 has skin 0: drawn as itself
        {10, 22, 28},       // W = 10: column 2, row 2, skin 2: (2 + 6) + 20
        {10, 21, 27},
        {10, 200, 200},     // row 20 has no skin value
    };
    // A skin s adds 3 * s to the column. At width 40, index 81 is column 1 of row 2 with skin 2,
    // giving 1 + 6 + 80 = 87. Row 20 lies past the rows that carry skins, so index 200 at width 10
    // stays 200.
    for (const auto& c : cases) {
        tiles.TileList->SetWidth(c.width);
        EXPECT_EQ(tiles.SkinTile(c.index), c.expected) << "W=" << c.width << " t=" << c.index;
    }
    maps.Current = 0;  // the other level: all skins 0
    tiles.TileList->SetWidth(40);
    EXPECT_EQ(tiles.SkinTile(81), 81);
    maps.Current = 7;  // no such level
    EXPECT_EQ(tiles.SkinTile(81), 81);
    // SkinIndex applies the given skin directly, with no row lookup: 81 + 3 * 3 = 90.
    EXPECT_EQ(tiles.SkinIndex(81, 3), 90);
}

TEST(TileSet, ApplySkinCopiesTheLevelsSkinSet) {
    TTileSet tiles(30, 20, nullptr);
    for (int s = 0; s < 10; ++s)
        for (int r = 0; r < 20; ++r) tiles.Skins[static_cast<size_t>(s)].SkinRows[static_cast<size_t>(r)] = s * 100 + r;
    TMap level(1, 1);
    level.RowSkins.fill(7);
    // A TileSkin from 0 to 9 copies that skin set's twenty rows into RowSkins, while 12 and -1
    // fall back to set 0. The values s * 100 + r show which set and row were copied.
    for (int skin : {4, 0, 12, -1}) {
        level.TileSkin = skin;
        tiles.ApplySkin(level);
        int used = skin >= 0 && skin < 10 ? skin : 0;
        EXPECT_EQ(level.RowSkins[0], used * 100) << skin;
        EXPECT_EQ(level.RowSkins[19], used * 100 + 19) << skin;
    }
}

}  // namespace
