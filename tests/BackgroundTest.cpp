// Tile backgrounds: map cells, the scroll rule, the tile test and its bookkeeping, tile
// animation and skins, drawing with and without wrap, the level background and the sky.
#include <gtest/gtest.h>

#include <vector>

#include "data/Map.h"
#include "data/MapLib.h"
#include "data/PictureCollectionItem.h"
#include "data/TileSet.h"
#include "media/draw/Surface.h"
#include "sprites/background/BackGround1.h"
#include "sprites/background/Sky.h"
#include "sprites/engine/SpriteEngine.h"
#include "tests/PackFixtures.h"

using namespace packtest;

namespace {

// Pattern n of a `size`-pixel tile sheet is filled with the colour TileColor(n).
TColor TileColor(int n) { return RGB((n * 8) & 0xF8, ((n / 32) * 4) & 0xFC, 200); }

TPictureCollectionItem Tiles(int size, int perRow, int rows) {
    std::vector<TColor> px;
    for (int y = 0; y < size * rows; ++y)
        for (int x = 0; x < size * perRow; ++x) px.push_back(TileColor((y / size) * perRow + x / size));
    TPictureCollectionItem item;
    item.SetPicture(Picture(size * perRow, size * rows, px));
    item.PatternWidth = item.PatternHeight = size;
    item.Transparent = false;
    return item;
}

class TProbe : public TSprite {
public:
    TProbe(TSprite* parent, TTileRole role, int x, int y, int w, int h) : TSprite(parent) {
        TileRole = role;
        X = x;
        Y = y;
        Width = w;
        Height = h;
    }
    void SetTile(int32_t t) override { Tile = t; }
    int32_t Tile = 12345;
};

TEST(ScrollBackground, MapSizeAndCellAccessors) {
    TSpriteEngine engine;
    auto* bg = new TScrollBackground(&engine);
    EXPECT_FALSE(bg->CollideEnabled);
    EXPECT_EQ(bg->Z(), -1);
    EXPECT_EQ(bg->HeroTile, -99);
    bg->SetMapSize(0, 5);
    EXPECT_EQ(bg->MapWidth, 0);
    EXPECT_EQ(bg->MapHeight, 0);
    bg->SetMapSize(3, 2);
    EXPECT_EQ(bg->Cells, std::vector<int32_t>(6, 0));
    EXPECT_EQ(bg->SolidMap, std::vector<uint8_t>(6, 1));
    bg->SetCell(2, 1, 9);
    bg->SetCell(3, 0, 9);
    bg->SetCell(-1, 0, 9);
    bg->SetSolid(2, 1, false);
    bg->SetSolid(0, 2, false);
    EXPECT_EQ(bg->GetCell(2, 1), 9);
    EXPECT_EQ(bg->Cells[5], 9);
    EXPECT_EQ(bg->GetCell(3, 0), -1);
    EXPECT_EQ(bg->GetCell(0, -1), -1);
    EXPECT_FALSE(bg->GetSolid(2, 1));
    EXPECT_TRUE(bg->GetSolid(0, 1));
    EXPECT_FALSE(bg->GetSolid(0, 2));
    EXPECT_EQ(bg->TileWidth(), 0);
}

TEST(ScrollBackground, MovesWithTheScrollButNeverPastZero) {
    struct Case {
        double start, speed;
        bool half;
        double want;
    };
    const Case cases[] = {
        {-1, 2, false, -3}, {-3, -2, false, -1}, {-1, -2, false, -1}, {0, -2, false, 0},
        {0, 2, false, -2},  {-1, 2, true, -2},   {-0.5, -1, true, -0.5}, {-2, -2, false, -2}, {5, 0, false, 5},
    };
    for (const auto& c : cases) {
        TSpriteEngine engine;
        auto* bg = new TScrollBackground(&engine);
        bg->HalfSpeed = c.half;
        bg->X = c.start;
        bg->Y = c.start;
        bg->ScrollDX = c.speed;
        bg->ScrollDY = c.speed;
        engine.Move(16);
        EXPECT_DOUBLE_EQ(bg->X, c.want) << c.start << " by " << c.speed;
        EXPECT_DOUBLE_EQ(bg->Y, c.want) << c.start << " by " << c.speed;
    }
    // From 0 with even speeds, only even positions.
    TSpriteEngine engine;
    auto* bg = new TScrollBackground(&engine);
    const double speeds[] = {2, 2, -2, 2, -2, -2, -2, 2, 2};
    for (double s : speeds) {
        bg->ScrollDX = s;
        engine.Move(16);
        EXPECT_EQ(static_cast<long>(bg->X) % 2, 0);
        EXPECT_LE(bg->X, 0);
    }
}

TEST(ScrollBackground, BoundsAndPositionText) {
    TSpriteEngine engine;
    Surface surface;
    engine.SetSurface(&surface);
    auto tiles = Tiles(16, 4, 4);
    auto* bg = new TScrollBackground(&engine);
    EXPECT_TRUE(bg->GetBounds().Empty());
    bg->TileImage = &tiles;
    bg->SetMapSize(4, 3);
    bg->X = -5.7;
    EXPECT_EQ(bg->GetBounds(), (TRect{-5, 0, 59, 48}));
    engine.Move(16);
    EXPECT_EQ(bg->PositionText, "(-5,0)");
    bg->Tiled = true;
    EXPECT_EQ(bg->GetBounds(), (TRect{0, 0, 320, 240}));
}

class TileTest : public ::testing::Test {
protected:
    void SetUp() override {
        bg = new TScrollBackground(&engine);
        bg->TileImage = &tiles;
        bg->SetMapSize(4, 3);
        for (int i = 0; i < 12; ++i) bg->Cells[static_cast<size_t>(i)] = 100 + i;
        std::fill(bg->SolidMap.begin(), bg->SolidMap.end(), 0);
        bg->SetSolid(2, 1, true);  // cell 106 at pixels (32..48, 16..32)
        bg->X = -16;               // on screen at (16..32, 16..32)
        bg->CollideEnabled = true;
    }
    TSpriteEngine engine;
    TPictureCollectionItem tiles = Tiles(16, 4, 4);
    TScrollBackground* bg = nullptr;
};

TEST_F(TileTest, TouchingACellsEdgeIsNoHitOverlappingByOnePixelIs) {
    struct Case {
        int x, y, w, h;
        bool hit;
    };
    const Case cases[] = {
        {0, 16, 16, 16, false},   // ends on the cell's left edge
        {32, 16, 8, 8, false},    // starts on its right edge
        {16, 0, 16, 16, false},   // ends on its top edge
        {1, 16, 16, 16, true},    // one pixel in
        {31, 31, 4, 4, true},     // corner pixel
        {20, 20, 4, 4, true},     // inside
        {-100, 20, 50, 4, false}, // left of the map
        {40, 20, 20, 4, false},   // over the right edge (column 4 is not column 0)
        {4, 40, 4, 20, false},    // over the bottom edge (row 3 is not row 0)
    };
    bg->SetSolid(0, 1, true);  // column 0: a sprite hanging over the right edge must not meet it
    bg->SetSolid(1, 0, true);  // row 0: nor one hanging below the bottom edge
    for (const auto& c : cases) {
        TProbe hero(&engine, TTileRole::Hero, c.x, c.y, c.w, c.h);
        EXPECT_EQ(bg->HitTest(&hero), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(bg->HeroTile, c.hit ? 106 : -99);
        if (c.hit) {
            EXPECT_EQ(bg->HeroCol, 2);
            EXPECT_EQ(bg->HeroRow, 1);
        }
    }
}

TEST_F(TileTest, RecordsByRoleAndTheFirstSolidCellWins) {
    bg->SetSolid(3, 1, true);  // 107, right of 106
    bg->SetSolid(3, 0, true);  // 103, the row above comes first
    TProbe probe(&engine, TTileRole::Probe, 30, 12, 10, 10);  // covers (2,0),(3,0),(2,1),(3,1)
    EXPECT_TRUE(bg->HitTest(&probe));
    EXPECT_EQ(probe.Tile, 103);
    probe.Y = 20;  // row 1 only: 106 before 107
    EXPECT_TRUE(bg->HitTest(&probe));
    EXPECT_EQ(probe.Tile, 106);
    bg->HeroTile = 5;
    probe.Y = 34;  // row 2: nothing solid
    EXPECT_FALSE(bg->HitTest(&probe));
    EXPECT_EQ(probe.Tile, -99);
    EXPECT_EQ(bg->HeroTile, -99);  // a miss clears the hero's cell whoever asked

    TProbe walker(&engine, TTileRole::Walker, 40, 20, 4, 4);
    EXPECT_TRUE(bg->HitTest(&walker));
    EXPECT_EQ(bg->EnemyTile, 107);
    EXPECT_EQ(bg->EnemyCol, 3);
    EXPECT_EQ(bg->EnemyRow, 1);
}

TEST_F(TileTest, TheBackgroundsMoveRefreshesEveryCollidingSprite) {
    auto* probe = new TProbe(&engine, TTileRole::Probe, 20, 20, 4, 4);
    auto* far = new TProbe(&engine, TTileRole::Probe, 20, 40, 4, 4);  // below the solid cell
    auto* off = new TProbe(&engine, TTileRole::Probe, 20, 20, 4, 4);
    off->CollideEnabled = false;
    engine.Move(16);
    EXPECT_EQ(probe->Tile, 106);
    EXPECT_EQ(far->Tile, -99);
    EXPECT_EQ(off->Tile, 12345);
    // A probe asking for itself meets the background the same way.
    probe->Y = 40;
    EXPECT_EQ(probe->Collide(), 1);  // far overlaps it; the background has nothing solid there
    EXPECT_EQ(probe->Tile, -99);
    probe->Y = 18;
    EXPECT_EQ(probe->Collide(), 1);  // the background; off takes no part
    EXPECT_EQ(probe->Tile, 106);
}

TEST(ScrollBackground, AnUnsizedBackgroundTouchesEverything) {
    TSpriteEngine engine;
    auto* bg = new TScrollBackground(&engine);
    TProbe p(&engine, TTileRole::Probe, 0, 0, 4, 4);
    EXPECT_TRUE(bg->HitTest(&p));
    EXPECT_EQ(p.Tile, 12345);
}

TEST(ScrollBackground, AnimatedTiles) {
    TSpriteEngine engine;
    auto* bg = new TScrollBackground(&engine);
    bg->AnimateTiles = true;
    struct Case {
        int tile, counter, want;
    };
    const Case cases[] = {
        {2412, 7, 2414}, {2416, 5, 2412}, {2442, 9, 2446}, {2446, 10, 2442}, {2472, 7, 2475},
        {2475, 8, 2472}, {2349, 6, 2351}, {2382, 3, 2382}, {2379, 20, 2379}, {2102, 3, 2106},
        {2102, 4, 2102}, {2107, 1, 2108}, {2107, 2, 2107}, {2411, 7, 2411}, {2417, 7, 2417},
        {2476, 1, 2476}, {0, 7, 0},
    };
    for (const auto& c : cases) {
        bg->AnimCounter = c.counter;
        EXPECT_EQ(bg->DrawnTile(c.tile), c.want) << c.tile << " at " << c.counter;
    }
    bg->AnimateTiles = false;
    bg->AnimCounter = 7;
    EXPECT_EQ(bg->DrawnTile(2412), 2412);
}

TEST(ScrollBackground, DrawsTile2412AsItsAnimationFrameAndCountsFrames) {
    TSpriteEngine engine;
    Surface surface;
    engine.SetSurface(&surface);
    auto tiles = Tiles(2, 50, 50);  // 2500 patterns of 2 x 2 pixels
    auto* bg = new TScrollBackground(&engine);
    bg->TileImage = &tiles;
    bg->SetMapSize(3, 1);
    bg->Cells = {2412, 1, -1};
    bg->AnimateTiles = true;
    int frame = 5;
    bg->FrameCounter = &frame;
    bg->AnimCounter = 7;
    surface.Fill(0);
    engine.Draw();
    EXPECT_EQ(bg->AnimCounter, 7);  // 5 is not a multiple of 4
    EXPECT_EQ(surface.Pixel(0, 0), ToPixel565(TileColor(2414)));
    EXPECT_EQ(surface.Pixel(2, 0), ToPixel565(TileColor(1)));
    EXPECT_EQ(surface.Pixel(4, 0), 0);  // empty cell
    EXPECT_EQ(surface.Pixel(6, 0), 0);  // outside the map
    frame = 8;
    bg->AnimCounter = 20;
    engine.Draw();
    EXPECT_EQ(bg->AnimCounter, 0);
    EXPECT_EQ(surface.Pixel(0, 0), ToPixel565(TileColor(2412)));
}

TEST(ScrollBackground, TiledLayersWrapAndShiftByTheirPosition) {
    TSpriteEngine engine;
    Surface surface(40, 8);
    engine.SetSurface(&surface);
    auto tiles = Tiles(4, 4, 1);
    auto* sky = new TSky(&engine);
    EXPECT_EQ(sky->Z(), -3);
    EXPECT_TRUE(sky->HalfSpeed);
    EXPECT_FALSE(sky->AnimateTiles);
    EXPECT_FALSE(sky->CollideEnabled);
    sky->TileImage = &tiles;
    sky->SetMapSize(3, 1);
    sky->Cells = {0, 1, 2};
    sky->Tiled = true;
    sky->X = -5;  // column 1 starts at -1
    surface.Fill(0);
    engine.Draw();
    for (int x = 0; x < 40; ++x) {
        const int col = ((x + 5) / 4) % 3;
        EXPECT_EQ(surface.Pixel(x, 0), ToPixel565(TileColor(col))) << x;
        EXPECT_EQ(surface.Pixel(x, 7), ToPixel565(TileColor(col))) << x;
    }
    sky->X = 3;  // positive: the wrapped column before 0 fills the gap
    engine.Draw();
    EXPECT_EQ(surface.Pixel(0, 0), ToPixel565(TileColor(2)));
    EXPECT_EQ(surface.Pixel(3, 0), ToPixel565(TileColor(0)));
}

TEST(BackGround1, BuiltFromALevelWithSolidityAndSkinsFromTheTileSet) {
    TMapLib lib;
    TMap& level = lib.AddMap(3, 2);
    level.Layers[0].Set(0, 0, 0);   // skin tile (column 0, row 0)
    level.Layers[0].Set(1, 0, 13);  // solid
    level.Layers[0].Set(2, 1, -1);  // empty
    level.RowSkins[0] = 1;
    lib.Current = 0;
    TTileSet tileSet(10, 30, nullptr);
    tileSet.TileList->Set(3, 1, 1);  // tile 13 blocks
    tileSet.SetMapLib(&lib);
    auto tiles = Tiles(2, 10, 2);

    TSpriteEngine engine;
    Surface surface;
    engine.SetSurface(&surface);
    auto* bg = new TBackGround1(&engine, level, &tiles, &tileSet);
    EXPECT_EQ(bg->Z(), -1);
    EXPECT_TRUE(bg->AnimateTiles);
    EXPECT_TRUE(bg->CollideEnabled);
    EXPECT_EQ(bg->MapWidth, 3);
    EXPECT_EQ(bg->MapHeight, 2);
    EXPECT_EQ(bg->Cells, (std::vector<int32_t>{0, 13, 0, 0, 0, -1}));
    EXPECT_EQ(bg->SolidMap, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(bg->DrawnTile(0), 3);  // skin group 1: three columns to the right
    EXPECT_EQ(bg->DrawnTile(13), 13);
    surface.Fill(0);
    engine.Draw();
    EXPECT_EQ(surface.Pixel(0, 0), ToPixel565(TileColor(3)));
    EXPECT_EQ(surface.Pixel(2, 0), ToPixel565(TileColor(13)));
}

}  // namespace
