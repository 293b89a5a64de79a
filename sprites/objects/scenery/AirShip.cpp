// The airship.
#include "sprites/objects/scenery/AirShip.h"

#include "sprites/engine/LevelGlobals.h"

TAirShip::TAirShip(TSprite* AParent) : TGameSprite(AParent) {
    if (TDXImageListEX* list = HostImageList(ImageListNo::Items)) SetImage(list, "AirShip-toleft");
    SetLooped(true);
    // Patterns per MoveCount unit; the loop keeps the animation cycling.
    FrameSpeed = 0.005;
    SetZ(2);
}

void TAirShip::DoMove(int MoveCount) {
    TGameSprite::DoMove(MoveCount);
    // 0.02 pixels per MoveCount unit; any Direction other than 1 or 2 leaves it still.
    if (Direction == 1)
        X -= MoveCount * 0.02;
    else if (Direction == 2)
        X += MoveCount * 0.02;
    // Removed once wholly past the left edge or beyond 690.
    if (X < -Width || X > 690) Kill();
}
