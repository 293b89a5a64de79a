// The water surface (map id 37, picture "water1"): a looping wave that stays on its cell.
// Only drawn; the hero's swimming belongs to the water level itself.
#pragma once

#include "sprites/engine/ImageSprite.h"

class TWater : public TImageSprite {
public:
    explicit TWater(TSprite* AParent);
    // Animation, then the level's scroll.
    void DoMove(int MoveCount) override;
};
