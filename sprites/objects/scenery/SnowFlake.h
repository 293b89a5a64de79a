// A snow flake ("SnowFlake" of the first image list), made by the weather while slow snow
// is on: drifts down, settles where it meets solid tiles and melts 61 frames later; drawn
// with its own opacity.
#pragma once

#include <cstdint>

#include "sprites/engine/AlphaSprite.h"

class TSnowFlake : public TAlphaSprite {
public:
    explicit TSnowFlake(TSprite* AParent);
    void DoMove(int MoveCount) override;
    // Meeting the level's solid tiles lands it.
    void DoCollide(TSprite* Other, bool& Done) override;

    int32_t Age = 0;  // frames since it landed
    bool Landed = false;
};
