// The boss bridge ("pedal_boss", map id 69): a platform that, once the hero has touched the
// bridge-cutting tile, slides left by its own width, one pixel a frame, into the keep's wall
// behind the tiles, dropping whoever stands on it into the lava.
#pragma once

#include <cstdint>

#include "sprites/objects/platforms/Pedal.h"

class TPedal_boss : public TPedal {
public:
    // Its picture; the bridge is whole again (BridgeCut cleared).
    explicit TPedal_boss(TSprite* AParent);
    void DoMove(int MoveCount) override;

    uint32_t Cycle = 0;  // pixels slid so far
    bool Falling = false;  // "bossfall" has played
};
