// The head probe ("CheckUpDown"), a line along the top edge; it tests itself twice a frame.
#pragma once

#include "sprites/engine/CheckSprite.h"

class TCheckUpSprite : public TCheckSprite {
public:
    explicit TCheckUpSprite(TSprite* AParent);
    void DoMove(int MoveCount) override;
};
