// The star ("star", map id 72): bounces along like a ball; the hero who touches it is
// invincible for a while (the hero's own collision takes it).
#pragma once

#include "sprites/engine/SuperSprite1.h"

class TStar : public TSuperSprite1 {
public:
    // Bounces off every floor it lands on.
    explicit TStar(TSprite* AParent);
    // The item walker's step; gone once it has fallen out of the level.
    void DoMove(int MoveCount) override;
    bool IsStar() const override { return true; }
};
