// An image sprite drawn with a constant opacity (rain drops, snow flakes).
#pragma once

#include <cstdint>

#include "sprites/engine/ImageSprite.h"

class TAlphaSprite : public TImageSprite {
public:
    explicit TAlphaSprite(TSprite* AParent) : TImageSprite(AParent) {}
    void DoDraw() override;

    int32_t Alpha = 255;  // opacity 0..255
};
