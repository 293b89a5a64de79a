// A chip of a broken brick ("brickChip"): flies up and away in an arc and is gone in its 80th frame.
#pragma once

#include <cstdint>

#include "sprites/engine/SuperSprite2.h"

class TBrickChip : public TSuperSprite2 {
public:
    explicit TBrickChip(TSprite* AParent);

    // The arc of its base; killed in its 80th frame.
    void DoMove(int MoveCount) override;

    int32_t Age = 0;  // frames flown
};
