// Spring blocks.
#include "sprites/objects/bricks/Brick_Jump.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/LevelGlobals.h"

// The blue block throws the hero with 5 more than BaseJump; the green one uses the protected
// constructor with its own values.
TBrick_Jump::TBrick_Jump(TSprite* AParent) : TBrick_Jump(AParent, "Brick_Jump_Blue", BaseJump + 5) {}

TBrick_Jump::TBrick_Jump(TSprite* AParent, std::string_view picture, int32_t impulse)
    : TImageSprite(AParent), TSpriteContact(this), impulse_(impulse) {
    Image = FindPicture(ImageListNo::Bricks, picture);
    // A picture that is not found gives size 0 and no frames, so nothing later reads a null Image.
    Width = Image ? Image->Width() : 0;
    Height = Image ? Image->Height() : 0;
    FrameCount = Image ? Image->PatternCount() : 0;
    FrameLooped = true;
    FrameSpeed = 0.005;
}

void TBrick_Jump::DoMove(int MoveCount) {
    TImageSprite::DoMove(MoveCount);
    // It moves against the level scroll, so it stays fixed to the map.
    X -= LevelScrollDX();
    Y -= LevelScrollDY();
    // It goes 10 pixels past wholly off the left edge; for example, Width 32 dies once X is below
    // -42.
    if (X < -Width - 10) Kill();
    if (Bouncing) {
        // Counts 0..3 move down 2 pixels and counts 4..7 move up 2, so the dip is 8 pixels deep
        // and ends where it started.
        if (BounceCount < 4)
            Y += 2;
        else if (BounceCount < 8)
            Y -= 2;
        if (++BounceCount >= 8) {
            BounceCount = 0;
            Bouncing = false;
        }
    }
    // Collide runs after the scroll and the dip, so contacts use this frame's position.
    Collide();
}

void TBrick_Jump::DoCollide(TSprite*, bool& Done) { Done = false; }

// A landing during a dip only sets Bouncing again; BounceCount goes on, so the dip does not
// restart.
int32_t TBrick_Jump::OnHeroLanded() {
    Bouncing = true;
    return impulse_;
}
