// Right side probes.
#include "sprites/engine/CheckRightSprite.h"

#include "sprites/objects/triggers/Obstacle.h"

TCheckRightSprite::TCheckRightSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckLeftRight") {}

// Collide runs twice each frame, the same as in the left probe.
void TCheckRightSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    Collide();
    Collide();
}

// Touches whatever is solid for every probe. A TObstacle only raises Special, which this class
// never resets, so its reader must clear it.
void TCheckRightSprite::DoCollide(TSprite* Other, bool&) {
    if (SolidForAll(Other))
        Touch(Other);
    else if (dynamic_cast<TObstacle*>(Other) != nullptr)
        Special = true;
}
