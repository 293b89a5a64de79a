// The hidden extra-life block (map id 53): unseen, and no floor, until the hero bumps it from below.
#pragma once

#include "sprites/objects/bricks/Brick_1up.h"

class TBrick_1up_hide : public TBrick_1up {
public:
    // Invisible.
    explicit TBrick_1up_hide(TSprite* AParent);

    // Floor only once used.
    bool SolidUnderfoot() const override { return FFinal; }
};
