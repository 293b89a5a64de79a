// What the hero can climb: the level's ladders are climbables; the hero looks through the
// live ones for one to hold on to, without knowing the kinds.
#pragma once

#include <vector>

#include "sprites/engine/ImageSprite.h"

class TClimbable : public TImageSprite {
public:
    explicit TClimbable(TSprite* AParent);
    ~TClimbable() override;

    // Every climbable alive, of every engine, in the order they were made. Not owned: each
    // one's tree owns it; it leaves the list when it is freed.
    static const std::vector<TClimbable*>& Live();

    // Ready to be climbed (a ladder once it has grown).
    bool Grown = false;
};
