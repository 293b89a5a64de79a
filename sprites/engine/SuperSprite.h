// The physics base: twelve collision probes around the sprite and the one-pixel push-out
// of walls and floors; base of the hero and of the walking items.
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/SpriteContact.h"

class TCheckSprite;
class TCheckLeftSprite;
class TCheckRightSprite;
class TCheckUpSprite;
class TCheckDownSprite;
class TCheckPointSprite;

class TSuperSprite : public TImageSprite, public TSpriteContact {
public:
    // The probes are made right after the sprite, as children of its engine, so they move
    // after it in every pass.
    explicit TSuperSprite(TSprite* AParent);
    // Kills the probes still alive: they leave with their owner.
    ~TSuperSprite() override;

    // Animation; then, with PhysicsOn, Settle and Collide.
    void DoMove(int MoveCount) override;
    // Puts the probes around the current position and clears their hit flags.
    virtual void PlaceProbes();
    // The push-out step: one pixel per rule and frame.
    void Settle();
    // Something under the feet throws the sprite up (a BounceHero sprite under the hero).
    virtual void StartRising(int32_t speed) {}

    // A probe is being freed: its slot is emptied.
    void ProbeGone(TCheckSprite* probe);

    bool PhysicsOn = true;
    TCheckLeftSprite* ProbeLeft = nullptr;
    TCheckRightSprite* ProbeRight = nullptr;
    TCheckUpSprite* ProbeUp = nullptr;
    TCheckDownSprite* ProbeDown = nullptr;
    TCheckPointSprite* PointLeft = nullptr;
    TCheckPointSprite* PointRight = nullptr;
    TCheckPointSprite* PointTop = nullptr;
    TCheckPointSprite* PointBelow = nullptr;
    TCheckPointSprite* PointTopLeft = nullptr;
    TCheckPointSprite* PointBottomLeft = nullptr;
    TCheckPointSprite* PointTopRight = nullptr;
    TCheckPointSprite* PointBottomRight = nullptr;

protected:
    // A probe's finding; false for a probe that is gone.
    static bool Hit(const TCheckSprite* p);
    static void Place(TCheckSprite* p, double x, double y);
    static void ClearHit(TCheckSprite* p);
};
