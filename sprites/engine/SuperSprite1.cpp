// Walking items: fall, walk, turn at walls.
#include "sprites/engine/SuperSprite1.h"

#include "sprites/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckSideSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/hero/TavioSprite.h"

TSuperSprite1::TSuperSprite1(TSprite* AParent) : TSuperSprite(AParent) {}

void TSuperSprite1::DoMove(int MoveCount) {
    TSuperSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    if (Tavio != nullptr && Tavio->State == 3) Kill();

    if (Hit(TProbeSlot::PointBelow)) {
        if (BounceOnGround) {
            VState = 1;
            VSpeed = JumpImpulse;
        } else {
            VState = 0;
            VSpeed = 0;
        }
    } else {
        AirStep(VState, VSpeed);
    }

    const bool left = Hit(TProbeSlot::Left), right = Hit(TProbeSlot::Right);
    if (Direction == 1 && left && !right)
        Direction = 2;
    else if (Direction == 2 && right && !left)
        Direction = 1;
    HSpeed = left && right ? 0 : 3;

    if (VState == 1)
        Y -= VSpeed / 4.0;
    else if (VState == 2)
        Y += VSpeed / 4.0;
    if (Direction == 1)
        X -= HSpeed / 3.0;
    else if (Direction == 2)
        X += HSpeed / 3.0;

    PlaceProbes();
}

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
    if (VSpeed > 0 && (VState == 1 || VState == 2)) {
        const double d = (VState == 1 ? -1.0 : 1.0) * VSpeed / 4.0;
        for (P s : {P::Up, P::Down, P::PointBelow, P::Left, P::Right})
            if (TCheckSprite* p = Probe(s)) p->Y += d;
        if (PointTop() && ProbeUp()) PointTop()->Y = ProbeUp()->Y - 1;
        if (PointBelow() && ProbeDown()) PointBelow()->Y = ProbeDown()->Y + 1;
        Place(P::PointLeft, x - 1, y + h / 2);
        Place(P::PointRight, x + w + 1, y + h / 2);
    }
    for (P s : {P::Left, P::Right, P::Up, P::Down, P::PointLeft, P::PointRight, P::PointTop, P::PointBelow})
        ClearHit(s);
}
