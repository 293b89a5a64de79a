// A firework of the level-clear sequence ("fireworks1"): bangs, plays once, disappears.
#pragma once

#include "sprites/engine/GameSprite.h"

class TFirework : public TGameSprite {
public:
    explicit TFirework(TSprite* AParent);
};
