// The thrower's circling bullet ("Enemy-Bullet-circleRound"): it runs an astroid of radius
// 50 around the point it was thrown from for 600 frames, and hurts the hero.
#pragma once

#include <cstdint>

#include "sprites/objects/enemies/Enemy.h"

class TEnemyTama2 : public TEnemy {
public:
    explicit TEnemyTama2(TSprite* AParent);
    // The centre follows the scroll; the bullet is placed on the curve around it.
    void DoMove(int MoveCount) override;

    int32_t OrbitCount = 0;  // frames flown; the curve's angle is OrbitCount / 10 radians
    double CenterX = 0;      // the launch point, screen pixels
    double CenterY = 0;
};
