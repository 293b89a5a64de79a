// The ladder that grows out of a ladder brick.
#include "sprites/objects/platforms/Ladder.h"

#include <algorithm>

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"

TLadder::TLadder(TSprite* AParent) : TClimbable(AParent) {
    Image = FindPicture(ImageListNo::Items, "ladder");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.005;
}

void TLadder::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    pushed_ = false;
    Collide();
    if (!pushed_) Grown = true;
}

void TLadder::DoCollide(TSprite* Other, bool&) {
    // The hero and the probes never push it: a hero standing on the brick while the ladder
    // grows would otherwise send it up past its head, out of reach of the brick.
    if (Grown || Other == HostLevel().Tavio || Other->TileRole == TTileRole::Probe) return;
    Y -= 1;
    pushed_ = true;
}
