// The ladder that grows out of a ladder brick.
#include "sprites/objects/platforms/Ladder.h"

#include "data/PictureCollectionItem.h"
#include "sprites/LevelGlobals.h"

TLadder::TLadder(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(2, "ladder");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.005;
}

void TLadder::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Collide();
}

void TLadder::DoCollide(TSprite*, bool&) { Y -= 1; }
