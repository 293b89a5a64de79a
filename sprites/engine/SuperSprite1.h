// The walking item base (mushrooms, star, extra life): walks one pixel per frame, falls,
// turns at walls and dies with the hero.
#pragma once

#include <cstdint>

#include "sprites/engine/MotionStates.h"
#include "sprites/engine/SuperSprite.h"

class TSuperSprite1 : public TSuperSprite {
public:
    explicit TSuperSprite1(TSprite* AParent);

    void DoMove(int MoveCount) override;
    // The eight probes it uses, shifted by the coming vertical step; no corner points.
    void PlaceProbes() override;
    void StartRising(int32_t speed) override {
        VState = TVState::Rising;
        VSpeed = speed;
    }

    int32_t VSpeed = 0;   // quarters of a pixel per frame
    int32_t HSpeed = 3;   // thirds of a pixel per frame
    bool BounceOnGround = false;
    TVState VState = TVState::Ground;    // Ground: neither rising nor falling
    TFacing Direction = TFacing::Right;  // Left or Right
};
