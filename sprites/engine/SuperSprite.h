// The physics base: twelve collision probes around the sprite and the one-pixel push-out
// of walls and floors; base of the hero and of the walking items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/ProbeOwner.h"
#include "sprites/engine/SpriteContact.h"

class TCheckSprite;
class TCheckSideSprite;
class TCheckUpSprite;
class TCheckDownSprite;
class TCheckPointSprite;

// The probes of a physics sprite, in the order they are made and so move in each pass.
enum class TProbeSlot : uint8_t {
    Left, Right, Up, Down,                                           // lines on the four edges
    PointLeft, PointRight, PointTop, PointBelow,                     // just outside the edges
    PointTopLeft, PointBottomLeft, PointTopRight, PointBottomRight,  // on the corners
};
constexpr std::size_t kProbeSlotCount = 12;

class TSuperSprite : public TImageSprite, public TSpriteContact, public TProbeOwner {
public:
    // The probes are made right after the sprite, as children of its engine, so they move
    // after it in every pass.
    explicit TSuperSprite(TSprite* AParent);
    // Kills the probes still alive: they leave with their owner.
    ~TSuperSprite() override;

    TSpriteContact* Contact() override { return this; }
    // Animation; then, with PhysicsOn, Settle and Collide.
    void DoMove(int MoveCount) override;
    // Puts the probes around the current position and clears their hit flags.
    virtual void PlaceProbes();
    // The push-out step: one pixel per rule and frame.
    void Settle();
    // Something under the feet throws the sprite up (a BounceHero sprite under the hero).
    void StartRising(int32_t speed) override {}

    // A probe is being freed: its slot is emptied.
    void ProbeGone(TCheckSprite* probe) override;

    // The probe in a slot, null once it is gone.
    TCheckSprite* Probe(TProbeSlot slot) const { return Probes[static_cast<std::size_t>(slot)]; }
    TCheckSideSprite* ProbeLeft() const;
    TCheckSideSprite* ProbeRight() const;
    TCheckUpSprite* ProbeUp() const;
    TCheckDownSprite* ProbeDown() const;
    TCheckPointSprite* PointLeft() const;
    TCheckPointSprite* PointRight() const;
    TCheckPointSprite* PointTop() const;
    TCheckPointSprite* PointBelow() const;
    TCheckPointSprite* PointTopLeft() const;
    TCheckPointSprite* PointBottomLeft() const;
    TCheckPointSprite* PointTopRight() const;
    TCheckPointSprite* PointBottomRight() const;

    bool PhysicsOn = true;
    // Indexed by TProbeSlot. The engine's tree owns the probes; a slot is null once its
    // probe is freed.
    std::array<TCheckSprite*, kProbeSlotCount> Probes{};

protected:
    // A probe's finding; false for a probe that is gone.
    bool Hit(TProbeSlot slot) const;
    void Place(TProbeSlot slot, double x, double y);
    void ClearHit(TProbeSlot slot);
};
