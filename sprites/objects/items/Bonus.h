// The score pop-up ("Bonus100"): a picture of points won that rises one pixel a frame from
// where they were won and goes after LifeTime + 1 frames. It never adds the points itself:
// whoever makes it has already paid them.
#pragma once

#include <cstdint>
#include <string_view>

#include "sprites/engine/GameSprite.h"

class TBonus : public TGameSprite {
public:
    explicit TBonus(TSprite* AParent);

    // The scroll, then Y -= 1 and Age += 1; killed once Age exceeds LifeTime.
    void DoMove(int MoveCount) override;

    int32_t Age = 0;        // frames lived
    int32_t LifeTime = 20;  // frames shown after the first

protected:
    // The fixed-value kinds: their picture of image list 1 and their life.
    TBonus(TSprite* AParent, std::string_view picture, int32_t lifeTime);
};
