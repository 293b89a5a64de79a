// The coin brick (map id 41): looks plain, gives a coin at each bump, nine in all, then is used up.
#pragma once

#include <cstdint>

#include "sprites/objects/bricks/Brick.h"

class TBrick_coin : public TBrick {
public:
    using TBrick::TBrick;

    // Used: "bump". Otherwise one coin less (used up at none), a TBonusCoin and the coin paid
    // (a hundredth coin gives its life without the "1up" sound).
    void Bump() override;

    int32_t CoinsLeft = 9;
};
