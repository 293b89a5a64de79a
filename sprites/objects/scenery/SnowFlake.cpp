// Snow flakes.
#include "sprites/objects/scenery/SnowFlake.h"

#include "data/PictureCollectionItem.h"
#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"

TSnowFlake::TSnowFlake(TSprite* AParent) : TAlphaSprite(AParent) {
    Image = FindPicture(ImageListNo::General, "SnowFlake");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    SetZ(2);
}

void TSnowFlake::DoMove(int MoveCount) {
    TAlphaSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    // A landed flake stops drifting and counts Age; once Age passes 60 it melts away.
    if (Landed) {
        ++Age;
    } else {
        // Random sideways jitter and downward drift while airborne; leaving at the bottom or past
        // the left edge removes it.
        X += Rng().Random(3) - 1;
        Y += Rng().Random(2);
        if (Y >= 240 || X < -5) Kill();
    }
    if (Age > 60) Kill();
    // Collide runs after the move, so a flake that reaches solid tiles lands this frame and stays
    // still from the next.
    Collide();
}

void TSnowFlake::DoCollide(TSprite* Other, bool&) {
    // Only the tile layer lands it; other sprites pass through.
    if (dynamic_cast<TScrollBackground*>(Other) != nullptr) Landed = true;
}
