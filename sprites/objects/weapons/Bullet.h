// The base of the hero's shots: launched beside the hero, counted in the hero's
// BulletCount while they live, gone at the screen's edges, and one hit to every enemy they
// touch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/MotionStates.h"

class TTavioSprite;

class TBullet : public TImageSprite {
public:
    // Picture "bullet_fireball", no sound and no flight of its own; Z 2 until launched.
    explicit TBullet(TSprite* AParent);
    // The hero that fired it has one shot fewer alive.
    ~TBullet() override;

    // The animation step; killed once at or past the screen's left or right edge; then it
    // asks for its collisions.
    void DoMove(int MoveCount) override;
    // An enemy that takes hits (not ImmuneToHits) takes one and the shot is killed; the
    // query goes on, so one shot hits every enemy it overlaps in that frame.
    void DoCollide(TSprite* Other, bool& Done) override;

    // Facing and VState from the hero; placed just ahead of it (a hero's width to the right,
    // or to the left), vertically centred on it; Z 10; counted in the hero's BulletCount.
    // A shot whose picture has a left-facing copy ("_b") shows it when fired left.
    void Launch(TTavioSprite& hero);

    TTavioSprite* Owner = nullptr;  // the hero that fired it; not owned
    TVState VState = TVState::Ground;  // copied from the hero at launch
    TFacing Facing = TFacing::Right;   // Left or Right, copied from the hero at launch
    int32_t VSpeed = 0;  // whole pixels per frame

protected:
    // The named picture of the effects list (ImageList1) with its size, its patterns looped
    // at 0.015 frames per MoveCount unit.
    void SetPicture(std::string_view name);
    // X -= the level's horizontal scroll of this frame.
    void FollowScroll();

    std::string PictureName;
};
