// Drawing with the sprite's own opacity.
#include "sprites/engine/AlphaSprite.h"

#include "data/PictureCollectionItem.h"
#include "sprites/engine/SpriteEngine.h"

// Draws nothing unless there is an image, an engine and its surface; otherwise it draws the
// current frame into DrawRect at Alpha opacity.
void TAlphaSprite::DoDraw() {
    if (Image == nullptr || Engine() == nullptr || Engine()->Surface == nullptr) return;
    Image->DrawAlpha(*Engine()->Surface, DrawRect(), DrawFrameIndex(), Alpha);
}
