// The mushroom ("mushroom", map id 73 for a small hero): walks out of its block; the hero
// who touches it grows big, for 1000 points.
#pragma once

#include "sprites/engine/SuperSprite1.h"

class TMushroom : public TSuperSprite1 {
public:
    explicit TMushroom(TSprite* AParent);

    // The item walker's step, then one more Collide.
    void DoMove(int MoveCount) override;
    // Overlapping a brick it climbs a pixel (out of the block it was born in); the hero
    // takes it: +1000, a TBonus1000, BecomeBig, gone.
    void DoCollide(TSprite* Other, bool& Done) override;
};
