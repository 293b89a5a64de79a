// The fish ("Enemy-Fish", map id 26): swims left half a pixel a frame; a hit turns it into
// an explosion that drifts on for 13 frames.
#pragma once

#include "sprites/objects/enemies/Enemy.h"

class TEnemyFish : public TEnemy {
public:
    explicit TEnemyFish(TSprite* AParent);
    void DoMove(int MoveCount) override;
    void OnHit(bool Killed) override;
};
