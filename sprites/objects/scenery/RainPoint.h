// A rain drop ("RainPoint" of the first image list), made by the weather while rain is on:
// falls 3 pixels a frame slanting left, wraps sideways into the screen, drawn with its own
// opacity, gone at the bottom.
#pragma once

#include "sprites/engine/AlphaSprite.h"

class TRainPoint : public TAlphaSprite {
public:
    explicit TRainPoint(TSprite* AParent);
    void DoMove(int MoveCount) override;
};
