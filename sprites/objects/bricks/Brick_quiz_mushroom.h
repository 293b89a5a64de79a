// The question block with a mushroom or fire flower (map id 47).
#pragma once

#include "sprites/objects/bricks/Brick_mushroom.h"

class TBrick_quiz_mushroom : public TBrick_mushroom {
public:
    // The question-block look.
    explicit TBrick_quiz_mushroom(TSprite* AParent);
};
