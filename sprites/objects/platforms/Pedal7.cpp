// The circling platform.
#include "sprites/objects/platforms/Pedal7.h"

#include <cmath>

#include "sprites/LevelGlobals.h"

void TPedal7::DoMove(int MoveCount) {
    TPedal::DoMove(MoveCount);
    // The centre is a point of the level, so it scrolls with it; otherwise the platform
    // would stay pinned to the screen while the level moves under it.
    CenterX -= LevelScrollDX();
    CenterY -= LevelScrollDY();
    if (Angle < 360)
        Angle += 0.05;
    else
        Angle = 0;
    X = CenterX + std::cos(Angle) * Radius;
    Y = CenterY + std::sin(Angle) * Radius;
}

void TPedal7::DoCollide(TSprite* Other, bool& Done) {
    TPedal::DoCollide(Other, Done);
    Done = false;
}
