// Bubbles.
#include "sprites/hero/Bubble.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"

// Width and Height stay 0 when the picture is not found.
TBubble::TBubble(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::General, "Bubble");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
}

void TBubble::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= 1;
    // The bubble dies on reaching any bound: both ends are inclusive, and a Y of 48 or less bursts
    // it.
    if (X >= 320 || X <= 0 || Y >= 240 || Y <= 48) Kill();
}
