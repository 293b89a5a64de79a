// The walking tortoises' turn at the level's invisible obstacle markers, which other
// walkers pass through.
#pragma once

#include "sprites/engine/CheckSideSprite.h"
#include "sprites/objects/enemies/Enemy1.h"

// Moving left with only the left probe at a marker it turns right, and the other way round.
inline void TurnAtObstacles(TEnemy1& w) {
    const bool left = w.LeftProbe != nullptr && w.LeftProbe->HitObstacle();
    const bool right = w.RightProbe != nullptr && w.RightProbe->HitObstacle();
    if (w.Direction == TFacing::Left && left && !right)
        w.Direction = TFacing::Right;
    else if (w.Direction == TFacing::Right && right && !left)
        w.Direction = TFacing::Left;
}

// The markers are reported until their reader clears them.
inline void ClearObstacles(TEnemy1& w) {
    if (w.LeftProbe != nullptr) w.LeftProbe->HitObstacle() = false;
    if (w.RightProbe != nullptr) w.RightProbe->HitObstacle() = false;
}
