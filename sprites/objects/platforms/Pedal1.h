// The endless rising lift (map id 60): up one pixel per frame, back in at the bottom (250)
// once above -10.
#pragma once

#include "sprites/objects/platforms/Pedal.h"

class TPedal1 : public TPedal {
public:
    explicit TPedal1(TSprite* AParent) : TPedal(AParent) {}

protected:
    bool Travel(int MoveCount) override;
};
