// A layer of tiles drawn from one image's patterns: the level's solid tile map (with the
// tile test every sprite meets) and the parallax sky; it carries the frame's scroll.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sprites/engine/Sprite.h"

class TPictureCollectionItem;
class TTileSet;

class TScrollBackground : public TSprite {
public:
    explicit TScrollBackground(TSprite* AParent);

    void DoCollide(TSprite* Other, bool& Done) override;
    void DoDraw() override;
    void DoMove(int MoveCount) override;
    TRect GetBounds() override;
    // The tile test: true when Other overlaps a solid cell (records the cell by role).
    bool HitTest(TSprite* Other) override;
    bool IsTileBackground() const override { return true; }

    // Resizes to w x h cells (both 0 when either is not positive): cells 0, all solid.
    void SetMapSize(int w, int h);
    int32_t GetCell(int col, int row) const;   // -1 outside
    void SetCell(int col, int row, int32_t value);
    bool GetSolid(int col, int row) const;     // false outside
    void SetSolid(int col, int row, bool value);
    int TileWidth() const;   // size of pattern 0 of TileImage; 0 without one
    int TileHeight() const;

    // The tile number drawn for a cell value with this layer's animation and skins.
    int32_t DrawnTile(int32_t tile) const;

    bool HalfSpeed = false;
    int32_t AnimCounter = 0;                    // 0..20, advances every 4th frame drawn
    const TPictureCollectionItem* TileImage = nullptr;  // pattern n is tile n; not owned
    std::vector<uint8_t> SolidMap;              // per cell, row-major, non-zero = solid
    std::vector<int32_t> Cells;                 // per cell, row-major, negative = empty
    int32_t MapWidth = 0;                       // cells
    int32_t MapHeight = 0;
    bool Tiled = false;
    bool AnimateTiles = false;
    int32_t HeroTile = -99, HeroCol = 0, HeroRow = 0;
    int32_t EnemyTile = 0, EnemyCol = 0, EnemyRow = 0;
    std::string PositionText;
    double ScrollDX = 0, ScrollDY = 0;          // pixels this frame; +DX moves the view right

    // Shared game state the layer reads; not owned, may be null.
    const int* FrameCounter = nullptr;  // the game's frame counter (no tile animation when null)
    const TTileSet* TileSet = nullptr;  // skin tiles (drawn as they are when null)
};
