// The spring block ("Brick_Jump_Blue", map id 67): the hero who lands on it is thrown up with
// BaseJump + 5, and the block dips 8 pixels and comes back. Only feet stand on it.
#pragma once

#include <cstdint>
#include <string_view>

#include "sprites/engine/ImageSprite.h"
#include "sprites/engine/SpriteContact.h"

class TBrick_Jump : public TImageSprite, public TSpriteContact {
public:
    explicit TBrick_Jump(TSprite* AParent);

    // Animation, the scroll, gone past the left edge, the dip, Collide.
    void DoMove(int MoveCount) override;
    // Only lets the test go on.
    void DoCollide(TSprite* Other, bool& Done) override;

    bool SolidUnderfoot() const override { return true; }
    // Starts the dip and returns the jump power it throws the hero with.
    int32_t OnHeroLanded() override;

    bool Bouncing = false;    // the dip is running
    int32_t BounceCount = 0;  // frame of the dip, 0..7

protected:
    // The super block: its picture and its throw.
    TBrick_Jump(TSprite* AParent, std::string_view picture, int32_t impulse);

private:
    int32_t impulse_;
};
