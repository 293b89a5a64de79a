// An explosion ("Explosion" of the effects list, looped from a random frame): only
// animates and follows the scroll; gone once it has left the screen.
#pragma once

#include "sprites/engine/GameSprite.h"

class TBakuhatu : public TGameSprite {
public:
    explicit TBakuhatu(TSprite* AParent);
    void DoMove(int MoveCount) override;
};
