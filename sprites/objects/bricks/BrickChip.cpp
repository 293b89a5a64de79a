// Brick chips.
#include "sprites/objects/bricks/BrickChip.h"

#include "sprites/engine/LevelGlobals.h"

TBrickChip::TBrickChip(TSprite* AParent) : TSuperSprite2(AParent) {
    // If the Bricks list is missing, no picture is set, but the chip still flies and ages.
    if (TDXImageListEX* list = HostImageList(ImageListNo::Bricks)) SetImage(list, "brickChip");
    SetLooped(true);
    FrameSpeed = 0.005;
}

void TBrickChip::DoMove(int MoveCount) {
    TSuperSprite2::DoMove(MoveCount);
    // Age counts DoMove calls, not MoveCount units, so a chip lives 80 steps however long each
    // step is.
    if (++Age >= 80) Kill();
}
