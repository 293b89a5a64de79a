// The up-and-down fireball ("Enemy-FireballUp" rising, "Enemy-FireballDown" falling; map
// id 21): behind the tiles, it leaps 100 pixels out of the lava and drops back every 100
// frames.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy.h"

class TEnemyFireBall : public TEnemy {
public:
    explicit TEnemyFireBall(TSprite* AParent);
    void DoMove(int MoveCount) override;

    uint32_t BobCount = 0;  // frames into its 100-frame leap
};
