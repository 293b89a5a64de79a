// The question block with one coin (map id 46): bumped, it throws out a coin, pays it and is used up.
#pragma once

#include "sprites/objects/bricks/Brick.h"

class TBrick_quiz : public TBrick {
public:
    // The question-block look.
    explicit TBrick_quiz(TSprite* AParent);

    // Used: "bump". Otherwise used up, a TBonusCoin above it and the coin paid ("1up" at 100).
    void Bump() override;

    TSprite* Content = nullptr;  // the coin it threw out; not owned, never read back
};
