// The boss bridge.
#include "sprites/objects/platforms/Pedal_boss.h"

#include "sprites/engine/LevelGlobals.h"

TPedal_boss::TPedal_boss(TSprite* AParent) : TPedal(AParent) {
    if (TDXImageListEX* list = HostImageList(ImageListNo::Items)) SetImage(list, "pedal_boss");
    // Behind the tile layer: it slides away into the wall it is hinged in.
    SetZ(-2);
    HostLevel().BridgeCut = false;
    Cycle = 0;
}

void TPedal_boss::DoMove(int MoveCount) {
    TPedal::DoMove(MoveCount);
    if (!HostLevel().BridgeCut) return;
    if (!Falling) {
        HostPlaySound("bossfall");
        Falling = true;
    }
    if (Cycle < static_cast<uint32_t>(Width)) {
        X -= 1;
        Cycle += 1;
    }
}
