// The invisible marker ("Obstacle", map id 7) that side probes report and walkers turn at.
#pragma once

#include "sprites/engine/ImageSprite.h"

class TObstacle : public TImageSprite {
public:
    bool IsObstacleMarker() const override { return true; }
    explicit TObstacle(TSprite* AParent);
    // Animation, then it stays on its map cell: X -= ScrollDX, Y -= ScrollDY.
    void DoMove(int MoveCount) override;
};
