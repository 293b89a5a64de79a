// The weaving lift (map id 65): climbs 98 pixels and comes down 97 in a 196-frame cycle
// while weaving 14 pixels to either side; the map places it centred on its cell.
#pragma once

#include <cstdint>

#include "sprites/objects/platforms/Pedal.h"

class TPedal6 : public TPedal {
public:
    explicit TPedal6(TSprite* AParent) : TPedal(AParent) {}

    uint32_t Cycle = 0;  // frames into the 196-frame cycle

protected:
    bool Travel(int MoveCount) override;
};
