// The piranha flower ("Enemy-Flower1" or "Enemy-Flower2" by the level's skin; map id 20):
// behind the tile layer, it sinks 50 pixels into its pipe and rises again every 100
// frames; it cannot be stepped on.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy.h"

class TEnemyFlower : public TEnemy {
public:
    explicit TEnemyFlower(TSprite* AParent);
    void DoMove(int MoveCount) override;
    // Placed on its map cell: moves to the middle of the pipe below it (+8, -8).
    void AfterPlace() override;
    // Killed: removed at once with 100 points.
    void OnHit(bool Killed) override;

    uint32_t BobCount = 0;  // frames into its 100-frame cycle
};
