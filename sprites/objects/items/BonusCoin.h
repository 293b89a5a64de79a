// The coin that jumps out of a bumped block ("Coin_popup"): up 38 pixels, back down 40,
// then it becomes a TBonus200 pop-up. It pays nothing; the block already did.
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"

class TBonusCoin : public TImageSprite {
public:
    explicit TBonusCoin(TSprite* AParent);

    void DoMove(int MoveCount) override;

    int32_t Age = 0;  // frames lived; at 40 it turns into the pop-up
};
