// The flag pole that ends a level ("flagPole", map id 8): touching it sends the hero on to
// the next level with 800 points in its upper half and 400 in its lower half; the flag
// slides down it.
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"

class TFlag;

class TFlagPole : public TImageSprite {
public:
    // Makes its flag, a child of the engine.
    explicit TFlagPole(TSprite* AParent);
    ~TFlagPole() override;

    // Follows the scroll, carries the flag, collides; once reached, lowers the flag and
    // brings the hero down with it.
    void DoMove(int MoveCount) override;
    void DoCollide(TSprite* Other, bool& Done) override;

    TFlag* Flag = nullptr;  // not owned (the engine owns it); null once freed
    int32_t Lowered = 0;    // pixels the flag has slid down
};
