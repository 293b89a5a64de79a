// Fireworks.
#include "sprites/objects/effects/Firework.h"

#include "sprites/engine/LevelGlobals.h"

TFirework::TFirework(TSprite* AParent) : TGameSprite(AParent) {
    // The sound plays in the constructor, at the moment the firework is made.
    HostPlaySound("cannon");
    if (TDXImageListEX* list = HostImageList(ImageListNo::General)) SetImage(list, "fireworks1");
    SetLooped(false);
    // It plays once and is removed when its frames end, so the sequence never has to kill it.
    KillWhenDone = true;
}
