// Walking items: fall, walk, turn at walls.
#include "sprites/engine/SuperSprite1.h"

#include "sprites/LevelGlobals.h"
#include "sprites/engine/AirPhysics.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/CheckLeftSprite.h"
#include "sprites/engine/CheckPointSprite.h"
#include "sprites/engine/CheckRightSprite.h"
#include "sprites/engine/CheckUpSprite.h"
#include "sprites/hero/TavioSprite.h"

TSuperSprite1::TSuperSprite1(TSprite* AParent) : TSuperSprite(AParent) {}

void TSuperSprite1::DoMove(int MoveCount) {
    TSuperSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    if (Tavio != nullptr && Tavio->State == 3) Kill();

    if (Hit(PointBelow)) {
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

    const bool left = Hit(ProbeLeft), right = Hit(ProbeRight);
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
    const double x = X, y = Y;
    const int w = Width, h = Height;
    Place(ProbeLeft, x, y);
    Place(ProbeRight, x + w, y);
    Place(ProbeUp, x, y);
    Place(ProbeDown, x, y + h);
    Place(PointLeft, x - 1, y + h / 2);
    Place(PointRight, x + w + 1, y + h / 2);
    Place(PointTop, x + w / 2, y - 1);
    Place(PointBelow, x, y + h + 2);
    if (VSpeed > 0 && (VState == 1 || VState == 2)) {
        const double d = (VState == 1 ? -1.0 : 1.0) * VSpeed / 4.0;
        TCheckSprite* shifted[] = {ProbeUp, ProbeDown, PointBelow, ProbeLeft, ProbeRight};
        for (TCheckSprite* p : shifted)
            if (p != nullptr) p->Y += d;
        if (PointTop && ProbeUp) PointTop->Y = ProbeUp->Y - 1;
        if (PointBelow && ProbeDown) PointBelow->Y = ProbeDown->Y + 1;
        Place(PointLeft, x - 1, y + h / 2);
        Place(PointRight, x + w + 1, y + h / 2);
    }
    TCheckSprite* used[] = {ProbeLeft, ProbeRight, ProbeUp, ProbeDown, PointLeft, PointRight, PointTop, PointBelow};
    for (TCheckSprite* p : used) ClearHit(p);
}
