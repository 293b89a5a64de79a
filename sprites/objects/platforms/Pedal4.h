// The shuttle (map id 63): 100 pixels right, then 100 back, one pixel per frame. Like every
// platform it carries whoever stands on it; besides, every other sprite its plank overlaps
// (a walker or shell bumping into its side, a probe, a marker) is shifted with it.
#pragma once

#include <cstdint>
#include <vector>

#include "sprites/objects/platforms/Pedal.h"

class TPedal4 : public TPedal {
public:
    explicit TPedal4(TSprite* AParent) : TPedal(AParent) {}
    void DoCollide(TSprite* Other, bool& Done) override;
    // This frame's step: +1 while Cycle is below 100, -1 from 100 to 199.
    int Step() const;

    uint32_t Cycle = 0;  // frames into the 200-frame round trip

protected:
    bool Travel(int MoveCount) override;

private:
    std::vector<TSprite*> overlapped_;  // met by this frame's Collide; not owned
};
