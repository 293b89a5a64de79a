// The ladder a ladder brick grows ("ladder"): born overlapping its brick, it climbs a
// pixel for every sprite it overlaps each frame until it stands clear on top; from then
// on it stays where it is, and the hero can climb it.
#pragma once

#include "sprites/hero/Climbable.h"

// Grown (the climbable's flag): stood clear of everything once; a hero climbing it or a
// walker passing through it no longer pushes it up.
class TLadder : public TClimbable {
public:
    explicit TLadder(TSprite* AParent);

    // Animation, the horizontal scroll only, Collide; the first frame it overlaps
    // nothing it has grown.
    void DoMove(int MoveCount) override;
    // Y -= 1 for whatever it overlaps but the hero and the probes, while it is still growing.
    void DoCollide(TSprite* Other, bool& Done) override;

private:
    bool pushed_ = false;  // something pushed it up in this frame's Collide
};
