// The extra-life mushroom ("mushroom_1up", map id 70): walks like the mushroom; the hero
// who touches it gets a life.
#pragma once

#include "sprites/engine/SuperSprite1.h"

class TMushroom_1up : public TSuperSprite1 {
public:
    explicit TMushroom_1up(TSprite* AParent);

    // The item walker's step, then one more Collide.
    void DoMove(int MoveCount) override;
    // The hero takes it: "1up", a life, a TBonus1UP, gone.
    void DoCollide(TSprite* Other, bool& Done) override;
};
