// The ballistic flyer base (brick chips, thrown hammers): an arc in whole pixels per
// frame that ignores walls.
#pragma once

#include <cstdint>

#include "sprites/engine/GameSprite.h"

class TSuperSprite2 : public TGameSprite {
public:
    explicit TSuperSprite2(TSprite* AParent) : TGameSprite(AParent) {}
    void DoMove(int MoveCount) override;

    uint8_t VState = 0;     // 0 none, 1 rising, 2 falling
    uint8_t Direction = 0;  // 1 left, 2 right
    int32_t VSpeed = 0;     // whole pixels per frame
    int32_t HSpeed = 0;     // thirds of a pixel per frame
};
