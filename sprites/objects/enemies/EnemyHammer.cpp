// The thrown hammer.
#include "sprites/objects/enemies/EnemyHammer.h"

#include "sprites/engine/LevelGlobals.h"

TEnemyHammer::TEnemyHammer(TSprite* AParent) : TSuperSprite2(AParent) {
    if (TDXImageListEX* list = HostImageList(ImageListNo::Enemies)) SetImage(list, "hammer");
    FrameLooped = true;
    FrameSpeed = 0.015;
    PixelTest = false;
}

void TEnemyHammer::DoMove(int MoveCount) {
    TSuperSprite2::DoMove(MoveCount);
    // Nothing brings a hammer back once it has gone: the level would keep it to its end.
    if (Y > 240 || X < -Width - 16 || X > 336) Kill();
}
