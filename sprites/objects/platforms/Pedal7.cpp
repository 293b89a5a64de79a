// The circling platform.
#include "sprites/objects/platforms/Pedal7.h"

#include <cmath>
#include <numbers>

#include "sprites/engine/LevelGlobals.h"

bool TPedal7::Travel(int) {
    // The centre is a point of the level, so it scrolls with it; otherwise the platform
    // would stay pinned to the screen while the level moves under it.
    CenterX -= LevelScrollDX();
    CenterY -= LevelScrollDY();
    // Angle grows without bound until 360 radians; it then goes back by whole turns, so the
    // platform goes on round its circle instead of jumping to angle 0 (and flinging whoever
    // stands on it some 48 pixels).
    if (Angle < 360)
        Angle += 0.05;
    else
        Angle = std::fmod(Angle, 2 * std::numbers::pi);
    X = CenterX + std::cos(Angle) * Radius;
    Y = CenterY + std::sin(Angle) * Radius;
    return true;
}

void TPedal7::DoCollide(TSprite* Other, bool& Done) {
    TPedal::DoCollide(Other, Done);
    Done = false;
}
