// The plain brick (map id 40): a big hero breaks it into four chips, a small hero only bumps it.
#pragma once

#include "sprites/objects/bricks/Brick.h"

class TBrick0 : public TBrick {
public:
    using TBrick::TBrick;

    // Break under a big or fire hero, "bump" under a small one.
    void Bump() override;
    // "breakblock", four TBrickChip flying left and right, and the brick is gone.
    void Break();
};
