// Platforms: the picture of the level, and standing on them.
#include "sprites/objects/platforms/Pedal.h"

#include <string>

#include "sprites/GameHost.h"
#include "sprites/LevelGlobals.h"
#include "sprites/background/ScrollBackground.h"
#include "sprites/engine/CheckDownSprite.h"
#include "sprites/engine/SuperSprite.h"

const char* TPedal::PictureName() {
    const std::string level = GameHost() != nullptr ? GameHost()->LevelName() : std::string();
    return level == "3-1-4" || level == "3-3-2" ? "pedal2" : "pedal";
}

TPedal::TPedal(TSprite* AParent) : TGameSprite(AParent) {
    if (TDXImageListEX* list = HostImageList(2)) SetImage(list, PictureName());
    SetZ(2);
    CanTrample = true;
}

void TPedal::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    Collide();
}

void TPedal::DoCollide(TSprite* Other, bool&) {
    if (dynamic_cast<TScrollBackground*>(Other) != nullptr) return;
    // Only the flag: the probe's TouchedSprite stays what the probe itself last found.
    if (auto* rider = dynamic_cast<TSuperSprite*>(Other))
        if (TCheckDownSprite* feet = rider->ProbeDown()) feet->Touching = true;
}
