// A sprite that draws one pattern of a pack image, with a pattern animation and an
// optional pixel-exact hit test.
#pragma once

#include <cstdint>

#include "sprites/engine/Sprite.h"

class TPictureCollectionItem;

class TImageSprite : public TSprite {
public:
    explicit TImageSprite(TSprite* AParent);

    void DoDraw() override;
    // The animation step: FramePos advances by FrameSpeed x MoveCount, wraps when looped,
    // stops on the last frame otherwise.
    void DoMove(int MoveCount) override;
    TRect GetBounds() override;
    // With PixelTest set and another image sprite: true when both frames have a solid pixel
    // in common; otherwise true.
    bool HitTest(TSprite* Other) override;

    // FrameStart + trunc FramePos.
    int DrawFrameIndex() const;
    // GetBounds with the image centred in it.
    TRect DrawRect();

    int32_t FrameCount = 0;
    bool FrameLooped = false;
    double FramePos = 0;    // frames
    double FrameSpeed = 0;  // frames per MoveCount unit
    int32_t FrameStart = 0; // pattern of frame 0
    const TPictureCollectionItem* Image = nullptr;  // not owned
    bool PixelTest = false;
};
