// The jellyfish ("Enemy-Acaleph", map id 18): a 40-frame pulse, 20 frames swimming up
// toward the hero and 20 sinking (never below 174 by sinking alone); a hit turns it into
// an explosion.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy.h"

class TEnemyAcaleph : public TEnemy {
public:
    explicit TEnemyAcaleph(TSprite* AParent);
    void DoMove(int MoveCount) override;
    void OnHit(bool Killed) override;

    int32_t PulseCount = 0;  // frames into its 40-frame pulse
};
