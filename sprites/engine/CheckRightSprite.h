// The right side probe ("CheckLeftRight"), a line along the right edge; it also reports
// the invisible obstacle markers walkers turn at.
#pragma once

#include "sprites/engine/CheckSprite.h"

class TCheckRightSprite : public TCheckSprite {
public:
    explicit TCheckRightSprite(TSprite* AParent);
    void DoMove(int MoveCount) override;
    void DoCollide(TSprite* Other, bool& Done) override;

    bool Special = false;  // HitObstacle: touched a TObstacle; cleared only by its reader
    bool& HitObstacle() { return Special; }
};
