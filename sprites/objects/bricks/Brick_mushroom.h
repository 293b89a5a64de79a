// The mushroom brick (map id 44): bumped, it lets out a mushroom for a small hero and a fire flower for a big one, and is used up.
#pragma once

#include "sprites/objects/bricks/Brick.h"

class TBrick_mushroom : public TBrick {
public:
    using TBrick::TBrick;

    // Used: "bump". Otherwise used up, "mushroom", and by player.FStatus a TMushroom (0) or
    // a TFlower (1, 2) 10 pixels up; any other status is logged and lets out nothing.
    void Bump() override;

    TSprite* Content = nullptr;  // what it let out; not owned, never read back
};
