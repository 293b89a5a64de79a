// The fireball's arc, its hop along floors and its end on walls.
#include "sprites/objects/weapons/BulletFireBall.h"

#include "sprites/engine/LevelGlobals.h"
#include "sprites/engine/ScrollBackground.h"
#include "sprites/engine/SpriteContact.h"

bool IsFireBallBounceTile(int32_t t) {
    // Ground top and fill; brick wall, hard and used block; floating ledge; stone wall.
    if (t == 1 || t == 2 || t == 30 || t == 31 || t == 32 || t == 62 || t == 92) return true;
    // Bridge deck; mushroom caps; stair block, rock, ice block; cave floor; sand floor.
    if (t == 360 || (t >= 390 && t <= 392) || (t >= 480 && t <= 482) || t == 511 || t == 542) return true;
    // The solid blocks of row 20 and the castle and cave masonry of rows 22 and 23.
    return (t >= 600 && t <= 609) || (t >= 660 && t <= 674) || (t >= 690 && t <= 704);
}

TBulletFireBall::TBulletFireBall(TSprite* AParent) : TBullet(AParent) {
    SetPicture("bullet_fireball");
    HostPlaySound("fireball");
    TileRole = TTileRole::Shot;
    prevY_ = Y;
}

void TBulletFireBall::DoMove(int MoveCount) {
    TBullet::DoMove(MoveCount);
    if (IsDead()) return;
    prevY_ = Y;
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

void TBulletFireBall::SetTileCell(int32_t tile, int, int row) {
    touchedTile_ = tile;
    touchedRow_ = row;
}

bool TBulletFireBall::CameDownOnto(double top) const {
    // Its bottom was at or above the top before the last fall (a pixel or two of vertical
    // scroll allowed).
    return VState == TVState::Falling && prevY_ + Height <= top + 2;
}

void TBulletFireBall::Bounce(double top) {
    HostPlaySound("get");
    Y = top - Height;
    VState = TVState::Rising;
    VSpeed = kBounceSpeed;
}

void TBulletFireBall::DoCollide(TSprite* Other, bool& Done) {
    TBullet::DoCollide(Other, Done);
    if (IsDead()) return;
    if (auto* bg = dynamic_cast<TScrollBackground*>(Other)) {
        // Down onto a floor tile's top it hops; into a wall's side, a ceiling or any other
        // tile it goes out.
        const double cellTop = touchedRow_ * double(bg->TileHeight()) + TruncPixel(bg->WorldY());
        if (CameDownOnto(cellTop) && IsFireBallBounceTile(touchedTile_))
            Bounce(cellTop);
        else
            Kill();
        return;
    }
    // Bricks, blocks and platforms (the boss's bridge too) are floors for it as well, as
    // they are for the hero's feet (a hidden block only once found); their sides and
    // undersides it passes, as it always did.
    const TSpriteContact* c = Other->Contact();
    if (c == nullptr || c->IsEnemy() || !c->SolidUnderfoot()) return;
    const double top = Other->GetBounds().Top;
    if (CameDownOnto(top)) Bounce(top);
}
