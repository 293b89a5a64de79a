// The shuttle (map id 63): 100 pixels right, then 100 back, one pixel per frame. It carries
// what rides it: the hero and walking items through their own push-out step (RiderShift),
// every other sprite it overlaps (walkers, shells, probes) by shifting it here.
#pragma once

#include <cstdint>

#include "sprites/objects/platforms/Pedal.h"

class TPedal4 : public TPedal {
public:
    explicit TPedal4(TSprite* AParent) : TPedal(AParent) {}
    void DoMove(int MoveCount) override;
    void DoCollide(TSprite* Other, bool& Done) override;
    int RiderShift() const override;

    uint32_t Cycle = 0;  // frames into the 200-frame round trip
};
