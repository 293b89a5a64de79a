// The hidden question block (map id 56): unseen, and no floor, until the hero bumps it from below; then a used question block like any other.
#pragma once

#include "sprites/objects/bricks/Brick_quiz.h"

class TBrick_quiz_hide : public TBrick_quiz {
public:
    // Invisible.
    explicit TBrick_quiz_hide(TSprite* AParent);

    // As a question block, and it shows itself.
    void Bump() override;
    // Floor only once used.
    bool SolidUnderfoot() const override { return FFinal; }
};
