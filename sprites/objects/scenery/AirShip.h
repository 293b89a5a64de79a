// The airship (map id 36, picture "AirShip-toleft"): drifts across the sky a third of a
// pixel per frame and is gone once it has left the screen's span.
#pragma once

#include <cstdint>

#include "sprites/engine/GameSprite.h"

class TAirShip : public TGameSprite {
public:
    explicit TAirShip(TSprite* AParent);
    void DoMove(int MoveCount) override;

    uint8_t Direction = 1;  // 1 left, 2 right
};
