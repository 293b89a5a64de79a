// The moving platform base (TPedal): picture "pedal" ("pedal2" in the levels "3-1-4" and
// "3-3-2"), solid for every probe, and ground for the hero and walkers whose body it meets.
// The kinds TPedal1..TPedal7 add their motion after the platform step.
#pragma once

#include "sprites/engine/GameSprite.h"

class TPedal : public TGameSprite {
public:
    explicit TPedal(TSprite* AParent);

    // The game-sprite step (animation, scroll), then Collide.
    void DoMove(int MoveCount) override;
    // The ground rule: a physics sprite (the hero, a walking item) touching the platform
    // has its foot probe marked as on the ground. The level background is ignored.
    void DoCollide(TSprite* Other, bool& Done) override;

    bool SolidForProbes() const override { return true; }

    // The picture every platform of the current level shows.
    static const char* PictureName();
};
