// Left side probes.
#include "sprites/engine/CheckLeftSprite.h"

#include "sprites/objects/triggers/Obstacle.h"

// Shares the CheckLeftRight picture with the right probe.
TCheckLeftSprite::TCheckLeftSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckLeftRight") {}

void TCheckLeftSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    Collide();
    Collide();
}

void TCheckLeftSprite::DoCollide(TSprite* Other, bool&) {
    // Solid things are touched. An obstacle marker, which is not solid here, only sets Special,
    // and nothing in this class clears it.
    if (SolidForAll(Other))
        Touch(Other);
    else if (dynamic_cast<TObstacle*>(Other) != nullptr)
        Special = true;
}
