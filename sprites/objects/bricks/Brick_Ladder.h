// The ladder brick (map id 45): looks plain; the first touch of the hero while off the
// ground, from below or from the side, grows a ladder out of its top and uses it up.
#pragma once

#include "sprites/objects/bricks/Brick.h"

class TBrick_Ladder : public TBrick {
public:
    using TBrick::TBrick;

    // The hero touching it in the air: used up ("brick_quiz_final"), "get", a TLadder 5
    // pixels up. Walking against it on the ground does nothing. The test always goes on.
    void DoCollide(TSprite* Other, bool& Done) override;

    TSprite* Content = nullptr;  // the ladder; not owned, never read back
};
