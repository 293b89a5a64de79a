// The ladder a ladder brick grows ("ladder"): born overlapping its brick, it climbs a
// pixel for every sprite it overlaps each frame until it stands clear on top.
#pragma once

#include "sprites/engine/ImageSprite.h"

class TLadder : public TImageSprite {
public:
    explicit TLadder(TSprite* AParent);

    // Animation, the horizontal scroll only, Collide.
    void DoMove(int MoveCount) override;
    // Y -= 1 for whatever it overlaps.
    void DoCollide(TSprite* Other, bool& Done) override;
};
