// The half-speed sky layer.
#include "sprites/background/Sky.h"

TSky::TSky(TSprite* AParent) : TScrollBackground(AParent) {
    SetZ(-3);
    AnimateTiles = false;
    HalfSpeed = true;
}
