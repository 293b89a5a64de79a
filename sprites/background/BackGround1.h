// The level's tile background: the first tile layer of a level with the tile set's solidity.
#pragma once

#include "sprites/engine/ScrollBackground.h"

class TMap;

class TBackGround1 : public TScrollBackground {
public:
    explicit TBackGround1(TSprite* AParent);
    // Built for a level start: cells from level's first layer, solidity and skins from
    // tileSet, patterns from tileImage (the pack's "TileSet"); collision on.
    TBackGround1(TSprite* AParent, const TMap& level, const TPictureCollectionItem* tileImage,
                 const TTileSet* tileSet);
};
