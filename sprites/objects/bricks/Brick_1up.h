// The extra-life brick (map id 43): looks plain; bumped, it lets out an extra-life mushroom and is used up.
#pragma once

#include "sprites/objects/bricks/Brick.h"

class TBrick_1up : public TBrick {
public:
    using TBrick::TBrick;

    // Used: "bump". Otherwise used up (and so shown), "mushroom" and a TMushroom_1up 10
    // pixels up.
    void Bump() override;

    TSprite* Content = nullptr;  // the mushroom; not owned, never read back
};
