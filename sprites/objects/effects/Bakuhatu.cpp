// Explosions.
#include "sprites/objects/effects/Bakuhatu.h"

#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"

TBakuhatu::TBakuhatu(TSprite* AParent) : TGameSprite(AParent) {
    if (TDXImageListEX* list = HostImageList(ImageListNo::General)) SetImage(list, "Explosion");
    FrameLooped = true;
    FrameSpeed = 0.015;
    if (FrameCount > 0) FramePos = Rng().Random(FrameCount);
}

void TBakuhatu::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    // Nothing brings it back on screen: the level would otherwise keep it to its end.
    if (X < -Width - 32 || X > 352 || Y > 272) Kill();
}
