// Side probes: solid things, and the obstacle markers beside them.
#include "sprites/engine/CheckSideSprite.h"

#include "sprites/engine/Sprite.h"


TCheckSideSprite::TCheckSideSprite(TSprite* AParent, TProbeSide side)
    : TCheckSprite(AParent, "CheckLeftRight"), Side(side) {}

void TCheckSideSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Line probes test twice per frame; a side probe's second test would find exactly what
    // the first found (its reaction only records), so it is not run. It reacts only to what
    // stops it (DoCollide below): the rest is not even asked.
    CollideStoppers();
}

void TCheckSideSprite::DoCollide(TSprite* Other, bool&) {
    if (SolidForAll(Other))
        Touch(Other);
    else if (Other->IsObstacleMarker())
        Special = true;
}
