// The ladder a ladder brick grows ("ladder"): born overlapping its brick, it climbs a
// pixel for every sprite it overlaps each frame until it stands clear on top; from then
// on it stays where it is, and the hero can climb it.
#pragma once

#include <vector>

#include "sprites/engine/ImageSprite.h"

class TLadder : public TImageSprite {
public:
    explicit TLadder(TSprite* AParent);
    ~TLadder() override;

    // Animation, the horizontal scroll only, Collide; the first frame it overlaps
    // nothing it has grown.
    void DoMove(int MoveCount) override;
    // Y -= 1 for whatever it overlaps but the hero and the probes, while it is still growing.
    void DoCollide(TSprite* Other, bool& Done) override;

    // Every ladder alive, of every engine, for the hero to look for one to hold on to.
    // Not owned: each ladder's tree owns it; a ladder leaves the list when it is freed.
    static const std::vector<TLadder*>& Live();

    // Stood clear of everything once: a hero climbing it or a walker passing through it
    // no longer pushes it up.
    bool Grown = false;

private:
    bool pushed_ = false;  // something pushed it up in this frame's Collide
};
