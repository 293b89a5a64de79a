// The poker pot.
#include "sprites/objects/enemies/EnemyPokers.h"

#include "data/PictureCollectionItem.h"
#include "media/util/Random.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/SpriteEngine.h"
#include "sprites/objects/enemies/EnemyPoker.h"

TEnemyPokers::TEnemyPokers(TSprite* AParent) : TImageSprite(AParent) {
    Image = FindPicture(ImageListNo::Enemies, "pokers");
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.015;
}

void TEnemyPokers::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    Active = X > 50 && X < 280 && Y > 0 && Y < 240;
    if (Active) {
        if (SpawnTimer > 50) {
            TSprite* parent = Engine() != nullptr ? static_cast<TSprite*>(Engine()) : Parent();
            auto* poker = new TEnemyPoker(parent);
            poker->SetZ(1);
            poker->X = X - poker->Width;
            poker->Y = Y + Height / 2 - poker->Height / 2;
            SpawnTimer = 0;
        }
        SpawnTimer += 1;
    } else {
        SpawnTimer += 1;
        // Outside the window the timer restarts now and then, so a pot that comes into view
        // may have to wait for its first poker.
        if (SpawnTimer > 800 + Rng().Random(150)) SpawnTimer = 0;
    }
}
