// The fireball's arc and its end on the tiles.
#include "sprites/objects/weapons/BulletFireBall.h"

#include "sprites/LevelGlobals.h"
#include "sprites/background/ScrollBackground.h"

TBulletFireBall::TBulletFireBall(TSprite* AParent) : TBullet(AParent) {
    SetPicture("bullet_fireball");
    HostPlaySound("fireball");
}

void TBulletFireBall::DoMove(int MoveCount) {
    TBullet::DoMove(MoveCount);
    // One after the other, so that a fireball launched from the ground or at the top of
    // a rise already falls 1 pixel in its first frame.
    if (VState == TVState::Ground) VState = TVState::Falling;
    if (VState == TVState::Rising) {
        // 5 less a frame; at the top it turns and falls.
        if (VSpeed <= 0) {
            VSpeed = 0;
            VState = TVState::Falling;
        } else {
            VSpeed = VSpeed > 5 ? VSpeed - 5 : 0;
        }
    }
    if (VState == TVState::Falling) VSpeed += 1;
    if (VSpeed > 0) {
        if (VState == TVState::Rising)
            Y -= VSpeed;
        else
            Y += VSpeed;
    }
    X += Facing == TFacing::Left ? -4 : 4;
    FollowScroll();
    // A fireball that fell into a pit never comes back; the hero may shoot again.
    if (Y > 240) Kill();
}

void TBulletFireBall::DoCollide(TSprite* Other, bool& Done) {
    TBullet::DoCollide(Other, Done);
    if (dynamic_cast<TScrollBackground*>(Other) != nullptr) Kill();
}
