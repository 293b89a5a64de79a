// Drawing with the sprite's own opacity.
#include "sprites/AlphaSprite.h"

#include "data/PictureCollectionItem.h"
#include "sprites/SpriteEngine.h"

// Draws nothing without an image, an engine or the engine's surface; otherwise it blends the
// current frame at DrawRect by Alpha.
void TAlphaSprite::DoDraw() {
    if (Image == nullptr || Engine() == nullptr || Engine()->Surface == nullptr) return;
    Image->DrawAlpha(*Engine()->Surface, DrawRect(), DrawFrameIndex(), Alpha);
}
