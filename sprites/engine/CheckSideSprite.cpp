// Side probes: solid things, and the obstacle markers beside them.
#include "sprites/engine/CheckSideSprite.h"

#include "sprites/objects/triggers/Obstacle.h"

TCheckSideSprite::TCheckSideSprite(TSprite* AParent, TProbeSide side)
    : TCheckSprite(AParent, "CheckLeftRight"), Side(side) {}

void TCheckSideSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    Collide();
    Collide();
}

void TCheckSideSprite::DoCollide(TSprite* Other, bool&) {
    if (SolidForAll(Other))
        Touch(Other);
    else if (dynamic_cast<TObstacle*>(Other) != nullptr)
        Special = true;
}
