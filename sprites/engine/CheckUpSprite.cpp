// Head probes.
#include "sprites/engine/CheckUpSprite.h"

TCheckUpSprite::TCheckUpSprite(TSprite* AParent) : TCheckSprite(AParent, "CheckUpDown") {}

void TCheckUpSprite::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Line probes test twice per frame; a head probe's second test would find exactly what
    // the first found (its reaction only records), so it is not run. It reacts only to what
    // stops it (TCheckSprite::DoCollide): the rest is not even asked.
    CollideStoppers();
}
