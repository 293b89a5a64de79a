// The up-and-down fireball.
#include "sprites/objects/enemies/EnemyFireBall.h"

TEnemyFireBall::TEnemyFireBall(TSprite* AParent) : TEnemy(AParent) {
    Show("Enemy-FireballUp", 0.015);
    PixelTest = true;
    SetZ(-2);
}

void TEnemyFireBall::DoMove(int MoveCount) {
    TEnemy::DoMove(MoveCount);
    // The first 50 frames rise 2 pixels each and the next 50 fall 2 each, so it climbs 100 pixels
    // and ends each cycle where it began.
    if (BobCount < 50) {
        Show("Enemy-FireballUp", 0.015);
        Y -= 2;
    } else if (BobCount < 100) {
        Y += 2;
        Show("Enemy-FireballDown", 0.015);
    }
    BobCount += 1;
    if (BobCount >= 100) BobCount = 0;
    KillLeftBehind();
}
