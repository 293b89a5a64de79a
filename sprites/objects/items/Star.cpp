// The star: an item walker that bounces.
#include "sprites/objects/items/Star.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/FallOut.h"

TStar::TStar(TSprite* AParent) : TSuperSprite1(AParent) {
    Image = FindPicture(ImageListNo::Items, "star");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.005;
    // The item walker bounces it off each floor it lands on instead of letting it walk.
    BounceOnGround = true;
}

void TStar::DoMove(int MoveCount) {
    TSuperSprite1::DoMove(MoveCount);
    // It never calls Collide itself; the hero's own collision takes it.
    if (FellOutOfLevel(*this)) Kill();
}
