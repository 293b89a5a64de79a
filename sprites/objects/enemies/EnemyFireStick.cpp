// The fire stick.
#include "sprites/objects/enemies/EnemyFireStick.h"

TEnemyFireStick::TEnemyFireStick(TSprite* AParent) : TEnemy(AParent) {
    Show("FireStick", 0.025);
    PixelTest = true;
}

void TEnemyFireStick::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // KillLeftBehind decides its removal; the turning is all in the picture's animation.
    KillLeftBehind();
}
