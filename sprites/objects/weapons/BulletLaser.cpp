// The laser's straight flight.
#include "sprites/objects/weapons/BulletLaser.h"

#include "sprites/engine/LevelGlobals.h"

// The laser's own picture and sound, through the protected constructor that the arrow also uses
// with its own.
TBulletLaser::TBulletLaser(TSprite* AParent) : TBulletLaser(AParent, "bullet_laser", "laser") {}

TBulletLaser::TBulletLaser(TSprite* AParent, std::string_view picture, std::string_view sound) : TBullet(AParent) {
    SetPicture(picture);
    HostPlaySound(sound);
}

void TBulletLaser::DoMove(int MoveCount) {
    TBullet::DoMove(MoveCount);
    // 8 pixels right or 4 left a frame, then less the scroll; the edge test in TBullet::DoMove
    // used X from before this move.
    X += Facing == TFacing::Left ? -4 : 8;
    FollowScroll();
}
