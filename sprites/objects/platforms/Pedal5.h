// The drifting platform (map id 64): drifts left one pixel per frame until the hero steps
// on it, then stops and drops 1.6 pixels per frame; it leaves the level through the
// screen's bounds.
#pragma once

#include <cstdint>

#include "sprites/engine/MotionStates.h"
#include "sprites/objects/platforms/Pedal.h"

class TPedal5 : public TPedal {
public:
    explicit TPedal5(TSprite* AParent) : TPedal(AParent) {}
    // The hero's feet: stop and start falling (once).
    void OnTrample() override;

    uint8_t Direction = 1;  // 0 none, 1 left, 2 right
    TFallState FallState = TFallState::Level;

protected:
    bool Travel(int MoveCount) override;
};
