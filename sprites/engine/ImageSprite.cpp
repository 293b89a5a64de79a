// Image sprites: drawing a pattern, the pattern animation and the pixel hit test.
#include "sprites/engine/ImageSprite.h"

#include <cmath>

#include "data/PictureCollectionItem.h"
#include "media/draw/Surface.h"
#include "sprites/engine/ImagePixelTest.h"
#include "sprites/engine/SpriteEngine.h"

TImageSprite::TImageSprite(TSprite* AParent) : TSprite(AParent) {}

int TImageSprite::DrawFrameIndex() const { return FrameStart + TruncPixel(FramePos); }

TRect TImageSprite::GetBounds() { return TSprite::GetBounds(); }

TRect TImageSprite::DrawRect() {
    TRect r = GetBounds();
    const int iw = Image ? Image->Width() : 0;
    const int ih = Image ? Image->Height() : 0;
    // Width 16 and a 21-pixel image give (16 - 21) / 2 = -2, so the image starts 2 pixels left of
    // the bounds.
    const int dx = (Width - iw) / 2;  // C++ division truncates toward zero
    const int dy = (Height - ih) / 2;
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

void TImageSprite::DoMove(int MoveCount) {
    FramePos += FrameSpeed * MoveCount;
    if (FrameLooped) {
        if (FrameCount > 0) {
            // This wraps FramePos into [0, FrameCount): with 4 frames, 5.5 becomes 1.5, and -1.5,
            // which trunc leaves at -1.5, is lifted to 2.5.
            FramePos = FramePos - FrameCount * std::trunc(FramePos / FrameCount);
            if (FramePos < 0) FramePos += FrameCount;
        } else {
            FramePos = 0;
        }
    } else {
        // With FrameCount 0 this sets FramePos to -1, and the next test brings it back to 0 with
        // the animation stopped.
        if (FramePos >= FrameCount) {
            FramePos = FrameCount - 1;
            FrameSpeed = 0;
        }
        if (FramePos < 0) {
            FramePos = 0;
            FrameSpeed = 0;
        }
    }
}

void TImageSprite::DoDraw() {
    // Drawing needs an image, an engine and its surface; if any one is missing, nothing is drawn.
    if (Image == nullptr || Engine() == nullptr || Engine()->Surface == nullptr) return;
    const TRect r = DrawRect();
    Image->Draw(*Engine()->Surface, r.Left, r.Top, DrawFrameIndex());
}

bool TImageSprite::HitTest(TSprite* Other) {
    if (!PixelTest) return true;
    auto* other = dynamic_cast<TImageSprite*>(Other);
    if (other == nullptr) return true;
    // A sprite without an image has an empty frame: it touches nothing pixel by pixel.
    if (Image == nullptr || other->Image == nullptr) return false;
    // Both frames are placed where DoDraw draws them, so the test matches what is on screen.
    const TRect a = DrawRect();
    const TRect b = other->DrawRect();
    return ImagePixelTest(PatternFrame(*Image, DrawFrameIndex()), a.Left, a.Top,
                          PatternFrame(*other->Image, other->DrawFrameIndex()), b.Left, b.Top);
}
