// Walking items: fall, walk, turn at walls.
#include "sprites/engine/SuperSprite1.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"

TSuperSprite1::TSuperSprite1(TSprite* AParent) : TSuperSprite(AParent) {}

// The base physics runs first. Then come the scroll shift, the death check, the vertical state,
// the wall turn and the move, and the probes are placed last for the coming collision pass.
void TSuperSprite1::DoMove(int MoveCount) {
    TSuperSprite::DoMove(MoveCount);
    // The sprite moves against this frame's level scroll.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    // The sprite is killed on any frame in which the hero's state reads Dying; when there is no
    // hero, it is left alone.
    if (const THeroState* hero = HostLevel().HeroState; hero != nullptr && *hero == THeroState::Dying) Kill();

    // With ground just below, a bouncing item starts rising at the level's JumpImpulse; any other
    // item stops on the ground.
    if (Hit(TProbeSlot::PointBelow)) {
        if (BounceOnGround) {
            VState = TVState::Rising;
            VSpeed = HostLevel().JumpImpulse;
        } else {
            VState = TVState::Ground;
            VSpeed = 0;
        }
    } else {
        AirStep(VState, VSpeed);
    }

    // The item turns only when the wall is on the side it faces. Walls on both sides leave its
    // facing alone and set HSpeed to 0, so it stands still.
    const bool left = Hit(TProbeSlot::Left), right = Hit(TProbeSlot::Right);
    if (Direction == TFacing::Left && left && !right)
        Direction = TFacing::Right;
    else if (Direction == TFacing::Right && right && !left)
        Direction = TFacing::Left;
    // 3 thirds is one pixel a frame.
    HSpeed = left && right ? 0 : 3;

    // VSpeed is in quarter pixels, so a VSpeed of 8 moves 2 pixels.
    if (VState == TVState::Rising)
        Y -= VSpeed / 4.0;
    else if (VState == TVState::Falling)
        Y += VSpeed / 4.0;
    if (Direction == TFacing::Left)
        X -= HSpeed / 3.0;
    else if (Direction == TFacing::Right)
        X += HSpeed / 3.0;

    PlaceProbes();
}

// PointBelow sits under the left edge, not the middle, and is two pixels below. The corner probes
// are neither placed nor cleared here, so they keep their old positions and flags.
void TSuperSprite1::PlaceProbes() {
    using P = TProbeSlot;
    const double x = X, y = Y;
    const int w = Width, h = Height;
    Place(P::Left, x, y);
    Place(P::Right, x + w, y);
    Place(P::Up, x, y);
    Place(P::Down, x, y + h);
    Place(P::PointLeft, x - 1, y + h / 2);
    Place(P::PointRight, x + w + 1, y + h / 2);
    Place(P::PointTop, x + w / 2, y - 1);
    Place(P::PointBelow, x, y + h + 2);
    // Rising with VSpeed 8 gives d = -2. Five probes are moved 2 up, then PointTop is pinned 1
    // above Up and PointBelow 1 below Down, so it ends at y+h-1 instead of y+h+2.
    if (VSpeed > 0 && (VState == TVState::Rising || VState == TVState::Falling)) {
        const double d = (VState == TVState::Rising ? -1.0 : 1.0) * VSpeed / 4.0;
        for (P s : {P::Up, P::Down, P::PointBelow, P::Left, P::Right})
            if (TCheckSprite* p = Probe(s)) p->Y += d;
        if (PointTop() && ProbeUp()) PointTop()->Y = ProbeUp()->Y - 1;
        if (PointBelow() && ProbeDown()) PointBelow()->Y = ProbeDown()->Y + 1;
        Place(P::PointLeft, x - 1, y + h / 2);
        Place(P::PointRight, x + w + 1, y + h / 2);
    }
    // Only the eight probes this sprite places get their hits cleared.
    for (P s : {P::Left, P::Right, P::Up, P::Down, P::PointLeft, P::PointRight, P::PointTop, P::PointBelow})
        ClearHit(s);
}
