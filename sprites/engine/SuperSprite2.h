// The ballistic flyer base (brick chips, thrown hammers): an arc in whole pixels per
// frame that ignores walls.
#pragma once

#include <cstdint>

#include "sprites/engine/GameSprite.h"
#include "sprites/engine/MotionStates.h"

class TSuperSprite2 : public TGameSprite {
public:
    explicit TSuperSprite2(TSprite* AParent) : TGameSprite(AParent) {}
    void DoMove(int MoveCount) override;

    TVState VState = TVState::Ground;   // Ground: not thrown yet
    TFacing Direction = TFacing::None;  // None: no horizontal motion
    int32_t VSpeed = 0;     // whole pixels per frame
    int32_t HSpeed = 0;     // thirds of a pixel per frame
};
