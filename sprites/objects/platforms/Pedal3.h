// The up-and-down lift (map id 62): 120 pixels up, then 120 down, one pixel per frame.
#pragma once

#include <cstdint>

#include "sprites/objects/platforms/Pedal.h"

class TPedal3 : public TPedal {
public:
    explicit TPedal3(TSprite* AParent) : TPedal(AParent) {}

    uint32_t Cycle = 0;  // frames into the 240-frame round trip

protected:
    bool Travel(int MoveCount) override;
};
