// The super spring block ("Brick_Jump_Green", map id 68): throws the hero with BaseJump + 20.
#pragma once

#include "sprites/objects/bricks/Brick_Jump.h"

class TBrick_Jump_Super : public TBrick_Jump {
public:
    explicit TBrick_Jump_Super(TSprite* AParent);
};
