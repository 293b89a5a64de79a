// The endless falling lift (map id 61): down one pixel per frame, back in at the top (-10)
// once below 250.
#pragma once

#include "sprites/objects/platforms/Pedal.h"

class TPedal2 : public TPedal {
public:
    explicit TPedal2(TSprite* AParent) : TPedal(AParent) {}

protected:
    bool Travel(int MoveCount) override;
};
