// The fire stick ("FireStick", map id 23): a bar of fire turning about the map cell it is
// centred on; its picture's patterns are the turn, so it only animates and follows the
// scroll. It hurts pixel by pixel.
#pragma once

#include "sprites/objects/enemies/Enemy.h"

class TEnemyFireStick : public TEnemy {
public:
    explicit TEnemyFireStick(TSprite* AParent);
    void DoMove(int MoveCount) override;
};
