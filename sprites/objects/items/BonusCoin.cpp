// The jumping coin of a block.
#include "sprites/objects/items/BonusCoin.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/objects/items/Bonus200.h"
#include "sprites/objects/items/Spawn.h"

TBonusCoin::TBonusCoin(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::General, "Coin_popup");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.015;
}

void TBonusCoin::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();  // it keeps its height on the screen while the level scrolls up or down
    ++Age;
    if (Age < 20)
        Y -= 2;
    else if (Age < 40)
        Y += 2;
    if (Age == 40) {
        SpawnAt<TBonus200>(this, X, Y);
        Kill();
    }
    Collide();
}
