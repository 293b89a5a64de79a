// The level's tile background, built from a level record and the tile set.
#include "sprites/background/BackGround1.h"

#include "data/Map.h"
#include "data/TileSet.h"

TBackGround1::TBackGround1(TSprite* AParent) : TScrollBackground(AParent) {
    SetZ(-1);
    AnimateTiles = true;
}

TBackGround1::TBackGround1(TSprite* AParent, const TMap& level, const TPictureCollectionItem* tileImage,
                           const TTileSet* tileSet)
    : TBackGround1(AParent) {
    SetMapSize(level.Width(), level.Height());
    TileImage = tileImage;
    TileSet = tileSet;
    ScrollDX = 0;
    ScrollDY = 0;
    const TLayer& tiles = level.Layers[0];
    for (int row = 0; row < MapHeight; ++row)
        for (int col = 0; col < MapWidth; ++col) {
            const int32_t t = tiles.Get(col, row);
            SetCell(col, row, t);
            // Empty cells (negative) are never solid; the rest ask the tile set's grid.
            const bool solid = t >= 0 && tileSet != nullptr && tileSet->TileList && tileSet->TileList->Obstacle(t);
            SetSolid(col, row, solid);
        }
    CollideEnabled = true;
}
