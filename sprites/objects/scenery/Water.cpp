// The water surface.
#include "sprites/objects/scenery/Water.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"

TWater::TWater(TSprite* AParent) : TImageSprite(AParent) {
    // Size and pattern count come from the picture; a missing picture leaves them zero.
    Image = FindPicture(ImageListNo::Items, "water1");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    // Looping, so the wave never halts on its last pattern.
    FrameLooped = true;
    FrameSpeed = 0.1;  // patterns per MoveCount unit: 1.6 a frame
}

void TWater::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Undoing the scroll keeps the wave on its map cell.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
}
