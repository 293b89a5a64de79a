// The fire flower ("flower", placed for a big hero where a mushroom would be): rises out
// of the block it was born in and stays; the hero who touches it gets fire, for 1000 points.
#pragma once

#include "sprites/engine/ImageSprite.h"

class TFlower : public TImageSprite {
public:
    explicit TFlower(TSprite* AParent);

    // Animation, the scroll, Collide.
    void DoMove(int MoveCount) override;
    // A TBrick lifts it a pixel; the hero takes it: "pipe", +1000, a TBonus1000,
    // BecomeFire, gone.
    void DoCollide(TSprite* Other, bool& Done) override;
};
