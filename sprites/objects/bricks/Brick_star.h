// The star brick (map id 42): looks plain; bumped, it lets out a star and is used up.
#pragma once

#include "sprites/objects/bricks/Brick.h"

class TBrick_star : public TBrick {
public:
    using TBrick::TBrick;

    // Used: "bump". Otherwise used up, "get" and a TStar 5 pixels up.
    void Bump() override;

    TSprite* Content = nullptr;  // the star; not owned, never read back
};
