// Rain drops.
#include "sprites/objects/scenery/RainPoint.h"

#include "data/PictureCollectionItem.h"
#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"

TRainPoint::TRainPoint(TSprite* AParent) : TAlphaSprite(AParent) {
    Image = FindPicture(ImageListNo::General, "RainPoint");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    SetZ(2);
}

void TRainPoint::DoMove(int MoveCount) {
    TAlphaSprite::DoMove(MoveCount);
    // The level's scroll comes first, then the drop's own motion.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    // Drifts left by one plus a random amount each frame while falling 3.
    X -= 1 + Rng().Random(2);
    Y += 3;
    // Wraps across the 320-pixel width instead of dying at the sides; only reaching 240 at the
    // bottom removes it.
    if (X < 0) X += 320;
    if (X > 320) X -= 320;
    if (Y >= 240) Kill();
}
