// The fire flower.
#include "sprites/objects/items/Flower.h"

#include "data/GameState.h"
#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/bricks/Brick.h"
#include "sprites/objects/items/Bonus1000.h"
#include "sprites/objects/items/Spawn.h"

TFlower::TFlower(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::Items, "flower");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.01;
}

void TFlower::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // It takes both scroll directions, so it stays fixed to its spot in the level.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    Collide();
}

void TFlower::DoCollide(TSprite* Other, bool&) {
    if (IsDead()) return;
    // Each brick contact lifts it a pixel, which is how it rises out of its block. A brick is
    // never the hero, so the call then ends at the next test.
    if (dynamic_cast<TBrick*>(Other) != nullptr) Y -= 1;
    TTavioSprite* hero = HostLevel().Tavio;
    if (hero == nullptr || Other != hero) return;
    // The 1000 points go straight to the score; the TBonus1000 only shows them.
    HostPlaySound("pipe");
    HostGame().player.score += 1000;
    SpawnAt<TBonus1000>(this, X, Y);
    hero->BecomeFire();
    // Killed last, so a second test in this frame returns at IsDead and pays nothing more.
    Kill();
}
