// The hero's shots: launch, bookkeeping, leaving the screen and hitting enemies.
#include "sprites/objects/weapons/Bullet.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"
#include "sprites/hero/TavioSprite.h"
#include "sprites/objects/enemies/Enemy.h"

TBullet::TBullet(TSprite* AParent) : TImageSprite(AParent) {
    SetPicture("bullet_fireball");
    PixelTest = false;
    SetZ(2);
}

TBullet::~TBullet() {
    // Only the hero of the running level still counts its shots; a shot that outlives its
    // hero (the level torn down around it) must not write into a freed one.
    if (Owner != nullptr && Owner == HostLevel().Tavio) Owner->BulletCount -= 1;
}

void TBullet::SetPicture(std::string_view name) {
    PictureName = std::string(name);
    Image = FindPicture(ImageListNo::General, name);
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameStart = 0;
    FramePos = 0;
    FrameLooped = true;
    FrameSpeed = 0.015;
}

void TBullet::FollowScroll() { X -= LevelScrollDX(); }

void TBullet::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // Off the screen sideways: it still finishes this frame.
    if (X >= 320 || X <= 0) Kill();
    Collide();
}

void TBullet::DoCollide(TSprite* Other, bool& Done) {
    if (auto* enemy = dynamic_cast<TEnemy*>(Other); enemy != nullptr && !enemy->ImmuneToHits()) {
        enemy->Hit();
        Kill();
    }
    Done = false;
}

void TBullet::Launch(TTavioSprite& hero) {
    Facing = hero.Facing;
    VState = hero.VState;
    if (Facing == TFacing::Left)
        if (TPictureCollectionItem* left = FindPicture(ImageListNo::General, PictureName + "_b", false)) {
            Image = left;
            Width = left->Width();
            Height = left->Height();
            FrameCount = left->PatternCount();
        }
    X = Facing == TFacing::Left ? double(hero.X) - hero.Width : double(hero.X) + hero.Width;
    Y = hero.Y + hero.Height / 2 - Height / 2;
    SetZ(10);
    hero.BulletCount += 1;
    Owner = &hero;
}
