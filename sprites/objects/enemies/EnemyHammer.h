// A thrower's hammer ("hammer"): flies on a ballistic arc through everything. Not an enemy
// (bullets and shells ignore it), but it hurts the hero like one.
#pragma once

#include "sprites/engine/SuperSprite2.h"

class TEnemyHammer : public TSuperSprite2 {
public:
    explicit TEnemyHammer(TSprite* AParent);
    // The arc; gone once it has fallen below the screen or left it sideways.
    void DoMove(int MoveCount) override;
    bool IsHammer() const override { return true; }
};
