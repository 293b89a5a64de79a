// The flag on the pole ("flag"): touching it is worth 2000 points, and the hero rides it down.
#pragma once

#include "sprites/engine/ImageSprite.h"

class TFlagPole;

class TFlag : public TImageSprite {
public:
    // Clears FlagReached: a new flag means a level not yet finished.
    explicit TFlag(TSprite* AParent);
    ~TFlag() override;

    void DoMove(int MoveCount) override;
    void DoCollide(TSprite* Other, bool& Done) override;

    bool Riding = false;       // the hero rides the flag down
    TFlagPole* Pole = nullptr;  // not owned; null once freed
};
