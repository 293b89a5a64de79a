// Head probes.
#include "sprites/engine/CheckUpSprite.h"

TCheckUpSprite::TCheckUpSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckUpDown") {}

void TCheckUpSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Line probes test twice per frame; each touched sprite is seen twice.
    Collide();
    Collide();
}
